/*
 * Builds the object list's rows from the document's tables and joins them into text to copy.
 * ObjectRows walks each table in a fixed kind order, from index 1 to its count, with one formatter
 * per record type. The formatters share Number, which prints two decimals, and Triple and Named
 * for points and vectors. Each row carries an ObjectRef back to its record, and Holds tells
 * whether such a reference still fits the document's current counts.
 */
#include "program/object_rows.h"

#include <cmath>
#include <cstdio>

#include "document/shown_names.h"
#include "program/document_listing.h"

namespace tekra {

namespace {

std::string Number(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2Lf", v);
  const std::string s = text;
  // %.2Lf prints a small negative such as -0.004 as "-0.00"; it is shown as "0.00" so that a zero
  // never carries a sign.
  return s == "-0.00" ? "0.00" : s;
}

std::string Triple(long double x, long double y, long double z) {
  return "[" + Number(x) + "; " + Number(y) + "; " + Number(z) + "]";
}

std::string At(const TPointRec& p) {
  return Triple(p.X.Value(), p.Y.Value(), p.Z.Value());
}

std::string Along(const TVector3& d) {
  return Triple(d.X.Value(), d.Y.Value(), d.Z.Value());
}

template <int N>
std::string Shown(const ShortString<N>& name) {
  return ShownName(name.View());
}

// A point by its name, if it has one, and its coordinates.
std::string Named(const TPointRec& p) {
  // A nameless point shows only its coordinates, for example "[1.00; 2.00; 0.00]".
  const std::string name = Shown(p.Name);
  return name.empty() ? At(p) : name + " " + At(p);
}

std::string PointValues(const TPointRec& p) {
  return "X = " + Number(p.X.Value()) + ", Y = " + Number(p.Y.Value()) +
         ", Z = " + Number(p.Z.Value());
}

std::string SegmentValues(const TSegmentRec& s) {
  return Named(s.A) + ", " + Named(s.B) + ", skutečná délka " + Number(TrueLength(s));
}

std::string LineValues(const TLineRec& l) {
  // A trace point whose name equals kNoTrace marks a line without one.
  const std::string trace =
      l.Trace.Name == kNoTrace ? std::string("bez stopníku") : "stopník " + Named(l.Trace);
  return "bod " + At(l.Base) + ", směr " + Along(l.Dir) + ", " + trace;
}

// Where the plane through base with normal n meets the axis along e: the
// parameter t of t * e, or nothing when the plane is parallel to the axis.
std::string Intercept(long double nDotBase, long double nAlongAxis) {
  // The tolerance grows with |d|: a normal component below 1e-12 times (1 + |d|) counts as
  // parallel and gives "—". For example, a normal (0, 0, 1) through z = 3 gives d = 3, so x shows
  // "—" and z shows "3.00".
  if (std::fabs(nAlongAxis) < 1e-12L * (1 + std::fabs(nDotBase))) return "—";
  return Number(nDotBase / nAlongAxis);
}

std::string PlaneValues(const TPlaneRec& p) {
  const long double ux = p.U.X.Value(), uy = p.U.Y.Value(), uz = p.U.Z.Value();
  const long double vx = p.V.X.Value(), vy = p.V.Y.Value(), vz = p.V.Z.Value();
  // n = U × V, and the plane is n·X = d, so the intercept on the x axis is d / nx; for example, U
  // = (1, 0, 0) and V = (0, 1, 0) give n = (0, 0, 1).
  const long double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  const long double d = nx * p.Base.X.Value() + ny * p.Base.Y.Value() + nz * p.Base.Z.Value();
  std::string text = "úseky x " + Intercept(d, nx) + ", y " + Intercept(d, ny) + ", z " +
                     Intercept(d, nz) + ", směr stopy ";
  // The trace keeps the height: it runs across the normal's ground plan.
  const long double across = std::hypot(nx, ny);
  // The direction (ny, −nx) / |(nx, ny)| is square to the normal's ground plan; for example, n =
  // (1, 0, 1) gives [0.00; -1.00]. A horizontal plane has across = 0 and shows "—".
  if (p.Trace.Name == kNoTrace || across == 0)
    text += "—";
  else
    text += "[" + Number(ny / across) + "; " + Number(-nx / across) + "]";
  return text;
}

std::string CircleValues(const TCircleRec& c) {
  // Radii that are exactly equal make a circle; any difference makes it an ellipse with two
  // semi-axes.
  if (c.R1.Value() == c.R2.Value())
    return "střed " + Named(c.Centre) + ", poloměr " + Number(c.R1.Value());
  return "střed " + Named(c.Centre) + ", poloosy " + Number(c.R1.Value()) + " a " +
         Number(c.R2.Value());
}

template <typename Rec, int Capacity, typename Values>
void AddRows(std::vector<ObjectRow>& rows, const char* kind, TableId table,
             const Table<Rec, Capacity>& records, Values values) {
  // Tables are indexed from 1 to Count(), and the same index goes into the row's ObjectRef.
  for (int i = 1; i <= records.Count(); ++i)
    rows.push_back({kind, Shown(records[i].Name), values(records[i]), {table, i}});
}

}  // namespace

std::vector<ObjectRow> ObjectRows(const Document& doc) {
  std::vector<ObjectRow> rows;
  AddRows(rows, "Bod", TableId::Points, doc.Points, PointValues);
  AddRows(rows, "Stopník", TableId::TracePoints, doc.TracePoints, PointValues);
  AddRows(rows, "Úsečka", TableId::Segments, doc.Segments, SegmentValues);
  AddRows(rows, "Přímka", TableId::Lines, doc.Lines, LineValues);
  AddRows(rows, "Stopa", TableId::TraceLines, doc.TraceLines, LineValues);
  AddRows(rows, "Rovina", TableId::Planes, doc.Planes, PlaneValues);
  // Circles are added by hand because the kind of each row depends on its radii.
  for (int i = 1; i <= doc.CircleCount(); ++i) {
    const TCircleRec& c = doc.Circles[i];
    rows.push_back({c.R1.Value() == c.R2.Value() ? "Kružnice" : "Elipsa",
                    Shown(c.Name),
                    CircleValues(c),
                    {TableId::Circles, i}});
  }
  return rows;
}

std::string RowsText(const std::vector<ObjectRow>& rows) {
  std::string text;
  for (const ObjectRow& r : rows) text += r.kind + "\t" + r.name + "\t" + r.values + "\n";
  return text;
}

bool Holds(const Document& doc, const ObjectRef& ref) {
  // An index below 1 is never held. Arcs are never listed, so no arc reference is held either.
  if (ref.index < 1) return false;
  switch (ref.table) {
    case TableId::Points:
      return ref.index <= doc.PointCount();
    case TableId::TracePoints:
      return ref.index <= doc.TracePointCount();
    case TableId::Segments:
      return ref.index <= doc.SegmentCount();
    case TableId::Lines:
      return ref.index <= doc.LineCount();
    case TableId::TraceLines:
      return ref.index <= doc.TraceLineCount();
    case TableId::Planes:
      return ref.index <= doc.PlaneCount();
    case TableId::Circles:
      return ref.index <= doc.CircleCount();
    case TableId::Arcs:
      return false;
  }
  return false;
}

}  // namespace tekra
