/*
 * Builds the text the listing returns, one line per record. DocumentListing walks each table
 * through AddTable, which pairs every record's shown name with an items function that assembles
 * the part after the name from the helpers here. Arcs carry no name, so they are walked by index
 * and numbered instead. Every number passes through ListedNumber and every name through Name, so
 * the formatting rules are kept in those two places.
 */
#include "program/document_listing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/shown_names.h"

namespace tekra {

namespace {

// A stored name as the user reads it; a control character, which no dialog
// lets through but a damaged file may hold, would break the line.
template <int N>
std::string Name(const ShortString<N>& name) {
  std::string shown;
  // Only the bytes 0x00 to 0x1F and 0x7F are escaped: a tab (0x09) becomes \x09, which with its
  // terminator fits the eight-byte buffer. Bytes from 0x80 up pass through, so multi-byte UTF-8
  // letters such as Č stay whole.
  for (char c : ShownName(name.View())) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string Triple(long double x, long double y, long double z) {
  return "(" + ListedNumber(x) + ", " + ListedNumber(y) + ", " + ListedNumber(z) + ")";
}

std::string Vector(const TVector3& v) {
  return Triple(v.X, v.Y, v.Z);
}

std::string Coordinates(const TPointRec& p) {
  return Triple(p.X, p.Y, p.Z);
}

// A point as an item of a record: its name, if it has one, and where it is.
std::string NamedPoint(const TPointRec& p) {
  const std::string name = Name(p.Name);
  // An unnamed point gives its coordinates alone, with no leading blank.
  return name.empty() ? Coordinates(p) : name + " " + Coordinates(p);
}

std::string Style(std::uint8_t style) {
  switch (style) {
    case kStyleNormal:
      return {};
    case kStyleBold:
      return "; tučně";
    case kStyleConstruction:
      return "; pomocná konstrukce";
    default:
      // An unknown style byte is still shown rather than dropped: style 5 lists as "; styl 5".
      return "; styl " + std::to_string(style);
  }
}

// The names of an embedded list, after its label; nothing when it is empty.
template <typename Rec, std::size_t Capacity>
std::string Names(const char* label, const std::array<Rec, Capacity>& list, int count) {
  // A count from a damaged file is clamped to the array's capacity, so the loop never reads past
  // it; a negative count lists nothing.
  const int n = std::clamp(count, 0, static_cast<int>(Capacity));
  if (n == 0) return {};
  std::string text = std::string("; ") + label + " ";
  for (int k = 0; k < n; ++k)
    text += (k > 0 ? ", " : "") + Name(list[static_cast<std::size_t>(k)].Name);
  return text;
}

std::string PointItems(const TPointRec& p) {
  return Coordinates(p) + Style(p.Style);
}

std::string SegmentItems(const TSegmentRec& s) {
  return NamedPoint(s.A) + "; " + NamedPoint(s.B) + "; délka " + ListedNumber(TrueLength(s)) +
         Style(s.Style);
}

std::string LineItems(const TLineRec& l) {
  // A trace whose name equals kNoTrace stands for no trace at all and is written in words instead
  // of a name.
  const std::string trace =
      l.Trace.Name == kNoTrace ? std::string("bez stopníku") : "stopník " + Name(l.Trace.Name);
  return "bod " + NamedPoint(l.Base) + "; směr " + Vector(l.Dir) + "; " + trace +
         Names("body na přímce", l.OnPoints, l.OnPointCount) + Style(l.Style);
}

std::string PlaneItems(const TPlaneRec& p) {
  const std::string trace =
      p.Trace.Name == kNoTrace ? std::string("bez stopy") : "stopa " + Name(p.Trace.Name);
  return "bod " + NamedPoint(p.Base) + "; u " + Vector(p.U) + "; v " + Vector(p.V) + "; " + trace +
         Names("body v rovině", p.OnPoints, p.OnPointCount) +
         Names("přímky v rovině", p.OnLines, p.OnLineCount) + Style(p.Style);
}

std::string CircleItems(const TCircleRec& c) {
  return "střed " + NamedPoint(c.Centre) + "; R1 " + ListedNumber(c.R1) + "; R2 " +
         ListedNumber(c.R2) + Style(c.Style);
}

std::string ArcItems(const TArcRec& a) {
  return "střed " + NamedPoint(a.Centre) + "; začátek " + NamedPoint(a.Start) + "; konec " +
         NamedPoint(a.End) + "; poloměr " + ListedNumber(a.Radius) + "; úhel " +
         ListedNumber(a.Angle);
}

void AddLine(std::string& out, const char* noun, const std::string& name,
             const std::string& items) {
  std::string line = std::string(noun) + ": " + name + ": " + items;
  // A name that ends in a blank may end the line.
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out += line;
  out += '\n';
}

template <typename Rec, int Capacity, typename Items>
void AddTable(std::string& out, const char* noun, const Table<Rec, Capacity>& table, Items items) {
  // Records are read as table[1] through table[Count()], both ends included.
  for (int i = 1; i <= table.Count(); ++i) AddLine(out, noun, Name(table[i].Name), items(table[i]));
}

}  // namespace

long double TrueLength(const TSegmentRec& s) {
  // For A (0, 0, 0) and B (3, 4, 0) the differences are 3, 4 and 0, and the result is sqrt(9 + 16)
  // = 5.
  const long double dx = s.B.X.Value() - s.A.X.Value();
  const long double dy = s.B.Y.Value() - s.A.Y.Value();
  const long double dz = s.B.Z.Value() - s.A.Z.Value();
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

std::string ListedNumber(long double value) {
  char text[64];
  // %.4Lf rounds to four decimals: 1.23456 gives "1.2346". A small negative value such as -0.00004
  // prints as "-0.0000", which the next line rewrites.
  std::snprintf(text, sizeof text, "%.4Lf", value);
  const std::string listed = text;
  return listed == "-0.0000" ? "0.0000" : listed;
}

std::string DocumentListing(const Document& doc) {
  std::string out;
  // The order of these calls is the order of the tables in the listing.
  AddTable(out, "bod", doc.Points, PointItems);
  AddTable(out, "stopník", doc.TracePoints, PointItems);
  AddTable(out, "úsečka", doc.Segments, SegmentItems);
  AddTable(out, "přímka", doc.Lines, LineItems);
  AddTable(out, "stopa", doc.TraceLines, LineItems);
  AddTable(out, "rovina", doc.Planes, PlaneItems);
  AddTable(out, "kružnice", doc.Circles, CircleItems);
  // Arcs are numbered by their place, from 1 through ArcCount().
  for (int i = 1; i <= doc.ArcCount(); ++i)
    AddLine(out, "oblouk", std::to_string(i), ArcItems(doc.Arcs[i]));
  return out;
}

}  // namespace tekra
