// Records built from numbers for the kernel tests.
#pragma once

#include <memory>
#include <string>

#include "document/document.h"

namespace tekra::test {

inline TVector3 Vec(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

inline TPointRec Pt(long double x, long double y, long double z, const std::string& name = "") {
  TPointRec p{};
  p.Name = name;
  p.X = Real48(x);
  p.Y = Real48(y);
  p.Z = Real48(z);
  return p;
}

// A line with the given base point and direction; its trace is "+" unless
// one is given.
inline TLineRec Line(const TPointRec& base, const TVector3& dir, const std::string& name = "l") {
  TLineRec l{};
  l.Name = name;
  l.Base = base;
  l.Dir = dir;
  l.Trace.Name = "+";
  return l;
}

inline TLineRec LineWithTrace(const TPointRec& trace, const TVector3& dir) {
  TLineRec l = Line(trace, dir);
  l.Trace = trace;
  l.Trace.Name = "Pl";
  return l;
}

// A plane head; the plane record is large, so it lives on the heap.
inline std::unique_ptr<TPlaneRec> Plane(const std::string& storedName, const TPointRec& base,
                                        const TVector3& u, const TVector3& v) {
  auto p = std::make_unique<TPlaneRec>();
  p->Name = storedName;
  p->Base = base;
  p->U = u;
  p->V = v;
  p->Trace.Name = "+";
  return p;
}

inline TCircleRec Circle(long double x, long double y, long double r) {
  TCircleRec k{};
  k.Name = "k";
  k.Centre = Pt(x, y, 0);
  k.R1 = Real48(r);
  k.R2 = Real48(r);
  return k;
}

}  // namespace tekra::test
