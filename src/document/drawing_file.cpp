/*
 * Saves and loads a drawing as a header of eight 32-bit little-endian counters, followed by the
 * first records of each table as raw bytes, in the order of kTables. SerializeDrawing writes that
 * image. WriteDrawingFile hands it to an atomic file write unless the file is read-only.
 * ReadDrawingFile reads at most one byte more than the largest possible image. ParseDrawing then
 * checks the counters against the capacities, the exact size, and every record's names and
 * embedded list counters before copying anything into the tables, so a refused file leaves all
 * eight tables empty.
 */
#include "document/drawing_file.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "document/safe_file.h"

namespace tekra {

namespace {

constexpr int kCounters = 8;
// The header is eight counters of 4 bytes each: 32 bytes.
constexpr std::size_t kHeaderSize = 4 * kCounters;

struct TableInfo {
  const char* noun;  // "bodů" etc., for messages
  int capacity;
  std::size_t recordSize;
};

// In file order.
constexpr TableInfo kTables[kCounters] = {
    {"bodů", 50, sizeof(TPointRec)},
    {"stopníků přímek", 50, sizeof(TPointRec)},
    {"úseček", 25, sizeof(TSegmentRec)},
    {"přímek", 50, sizeof(TLineRec)},
    {"stop rovin", 50, sizeof(TLineRec)},
    {"rovin", 20, sizeof(TPlaneRec)},
    {"kružnic a elips", 20, sizeof(TCircleRec)},
    {"oblouků", 20, sizeof(TArcRec)},
};

// Record names for messages: "bod č. 3".
constexpr const char* kRecordNames[kCounters] = {
    "bod", "stopník přímky", "úsečka", "přímka", "stopa roviny", "rovina", "kružnice", "oblouk",
};

std::int32_t ReadInt32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // Little-endian: bytes 03 00 00 00 read as 3, and FF FF FF FF read as -1, which ParseDrawing
  // refuses as negative. The caller must ensure at + 4 <= size.
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + k]);
  return static_cast<std::int32_t>(v);
}

void AppendInt32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  // The low byte is written first, matching ReadInt32.
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

template <typename Rec>
void AppendRecords(std::string& out, const Rec* records, int count) {
  // The in-memory bytes are written as they are: records are trivially copyable with alignment 1,
  // so the file layout is the record layout. Only the first count rows are written.
  out.append(reinterpret_cast<const char*>(records), sizeof(Rec) * static_cast<std::size_t>(count));
}

// What is wrong with one record, or nothing.
template <int N>
std::optional<std::string> CheckName(const ShortString<N>& s, const char* what) {
  // The stored length may not exceed the capacity N; for example, N = 20 with a stored length of
  // 25 is refused. A shorter length passes.
  if (s.length > N)
    return std::string("jméno ") + what + " je delší než " + std::to_string(N) + " znaků";
  return std::nullopt;
}

std::optional<std::string> CheckPoint(const TPointRec& p, const char* what) {
  return CheckName(p.Name, what);
}

std::optional<std::string> CheckCount(int count, int capacity, const char* what) {
  // Only the upper bound is checked here.
  if (count > capacity)
    return std::string("počet ") + what + " je " + std::to_string(count) + ", nejvýše smí být " +
           std::to_string(capacity);
  return std::nullopt;
}

std::optional<std::string> CheckLine(const TLineRec& l) {
  if (auto e = CheckName(l.Name, "přímky")) return e;
  if (auto e = CheckPoint(l.Base, "bodu přímky")) return e;
  if (auto e = CheckPoint(l.Trace, "stopníku přímky")) return e;
  // Counters are checked before the loops below, so each loop stays within its list's capacity.
  if (auto e = CheckCount(l.OnPointCount, kOnPointsCapacity, "bodů na přímce")) return e;
  if (auto e = CheckCount(l.SegmentSlotCount, kSegmentSlotsCapacity, "vyhrazených úseček"))
    return e;
  // Only the points below the counter are checked; the slots above it are ignored.
  for (int k = 1; k <= l.OnPointCount; ++k)
    if (auto e = CheckPoint(l.OnPoint(k), "bodu na přímce")) return e;
  return std::nullopt;
}

std::optional<std::string> CheckSegment(const TSegmentRec& s) {
  if (auto e = CheckName(s.Name, "úsečky")) return e;
  if (auto e = CheckName(s.RevName, "úsečky")) return e;
  if (auto e = CheckPoint(s.A, "krajního bodu")) return e;
  return CheckPoint(s.B, "krajního bodu");
}

std::optional<std::string> CheckPlane(const TPlaneRec& p) {
  if (auto e = CheckName(p.Name, "roviny")) return e;
  if (auto e = CheckPoint(p.Base, "bodu roviny")) return e;
  // The plane's trace is a whole line record, checked like any line, and its message is prefixed
  // with "stopa: ".
  if (auto e = CheckLine(p.Trace)) return "stopa: " + *e;
  if (auto e = CheckCount(p.OnPointCount, kOnPointsCapacity, "bodů v rovině")) return e;
  if (auto e = CheckCount(p.SegmentSlotCount, kSegmentSlotsCapacity, "vyhrazených úseček"))
    return e;
  if (auto e = CheckCount(p.OnLineCount, kOnLinesCapacity, "přímek v rovině")) return e;
  if (auto e = CheckCount(p.CircleSlotCount, kCircleSlotsCapacity, "vyhrazených kružnic")) return e;
  for (int k = 1; k <= p.OnPointCount; ++k)
    if (auto e = CheckPoint(p.OnPoint(k), "bodu v rovině")) return e;
  for (int k = 1; k <= p.OnLineCount; ++k)
    if (auto e = CheckLine(p.OnLine(k)))
      return "přímka v rovině č. " + std::to_string(k) + ": " + *e;
  return std::nullopt;
}

std::optional<std::string> CheckCircle(const TCircleRec& c) {
  if (auto e = CheckName(c.Name, "kružnice")) return e;
  return CheckPoint(c.Centre, "středu");
}

std::optional<std::string> CheckArc(const TArcRec& a) {
  if (auto e = CheckPoint(a.Centre, "středu oblouku")) return e;
  if (auto e = CheckPoint(a.Start, "počátku oblouku")) return e;
  return CheckPoint(a.End, "konce oblouku");
}

// Checks the records of one table, read straight from the file's bytes, then
// copies them into the table.
template <typename Rec, int Cap, typename Check>
std::optional<std::string> CheckRecords(std::string_view bytes, std::size_t at, int count,
                                        const char* recordName, Check check) {
  // The records are checked in an aligned copy, one at a time; a plane is
  // large, so the copy lives on the heap, made only when there is a record
  // and not cleared first (each record is copied over it whole).
  if (count == 0) return std::nullopt;
  // The copy is made without zeroing, since each record is copied over it whole before it is
  // checked.
  auto rec = std::make_unique_for_overwrite<Rec>();
  for (int i = 1; i <= count; ++i) {
    // Record i starts at at + sizeof(Rec) * (i - 1); the third record is at at + 2 * sizeof(Rec).
    // The exact-size check in ParseDrawing keeps every read inside bytes.
    std::memcpy(rec.get(), bytes.data() + at + sizeof(Rec) * static_cast<std::size_t>(i - 1),
                sizeof(Rec));
    if (auto e = check(*rec))
      return std::string(recordName) + " č. " + std::to_string(i) + ": " + *e;
  }
  return std::nullopt;
}

template <typename Rec, int Cap>
void CopyRecords(Table<Rec, Cap>& table, std::string_view bytes, std::size_t at, int count) {
  // Only the first count rows are written; rows above them keep whatever they held.
  table.SetCount(count);
  std::memcpy(static_cast<void*>(table.Data()), bytes.data() + at,
              sizeof(Rec) * static_cast<std::size_t>(count));
}

}  // namespace

std::size_t MaxDrawingFileSize() {
  std::size_t size = kHeaderSize;
  // The largest valid image is 32 bytes plus every table filled to capacity.
  for (const auto& t : kTables) size += t.recordSize * static_cast<std::size_t>(t.capacity);
  return size;
}

// Counters and records must follow the order of kTables, because ParseDrawing reads them back by
// position.
std::string SerializeDrawing(const Document& doc) {
  std::string out;
  AppendInt32(out, doc.PointCount());
  AppendInt32(out, doc.TracePointCount());
  AppendInt32(out, doc.SegmentCount());
  AppendInt32(out, doc.LineCount());
  AppendInt32(out, doc.TraceLineCount());
  AppendInt32(out, doc.PlaneCount());
  AppendInt32(out, doc.CircleCount());
  AppendInt32(out, doc.ArcCount());
  AppendRecords(out, doc.Points.Data(), doc.PointCount());
  AppendRecords(out, doc.TracePoints.Data(), doc.TracePointCount());
  AppendRecords(out, doc.Segments.Data(), doc.SegmentCount());
  AppendRecords(out, doc.Lines.Data(), doc.LineCount());
  AppendRecords(out, doc.TraceLines.Data(), doc.TraceLineCount());
  AppendRecords(out, doc.Planes.Data(), doc.PlaneCount());
  AppendRecords(out, doc.Circles.Data(), doc.CircleCount());
  AppendRecords(out, doc.Arcs.Data(), doc.ArcCount());
  return out;
}

std::optional<std::string> ParseDrawing(Document& doc, std::string_view bytes) {
  // Emptying first means any refusal below leaves the document with no records.
  EmptyTables(doc);
  if (bytes.size() < kHeaderSize) return "soubor končí předčasně, chybí v něm počty objektů";

  int counts[kCounters];
  std::size_t offsets[kCounters];
  std::size_t expected = kHeaderSize;
  // Offsets accumulate as the counters are read. With 3 points and 0 trace points, offsets[0] = 32
  // and offsets[1] = 32 + 3 * sizeof(TPointRec). Each counter is bounded by its capacity, so
  // expected never exceeds MaxDrawingFileSize().
  for (int t = 0; t < kCounters; ++t) {
    counts[t] = ReadInt32(bytes, 4 * static_cast<std::size_t>(t));
    if (counts[t] < 0 || counts[t] > kTables[t].capacity) {
      return std::string(std::string("počet ") + kTables[t].noun + " je " +
                         std::to_string(counts[t]) + ", musí být od 0 do " +
                         std::to_string(kTables[t].capacity));
    }
    offsets[t] = expected;
    expected += kTables[t].recordSize * static_cast<std::size_t>(counts[t]);
  }
  // The file must be exactly as long as its counters require, neither shorter nor longer.
  if (bytes.size() < expected) {
    return std::string("soubor končí předčasně (má " + std::to_string(bytes.size()) +
                       " bajtů, jeho počty objektů žádají " + std::to_string(expected) + ")");
  }
  if (bytes.size() > expected) {
    return std::string("za posledním objektem následují další data (soubor má " +
                       std::to_string(bytes.size()) + " bajtů, čekáno " + std::to_string(expected) +
                       ")");
  }

  // Every table is checked before any is copied, and the first problem skips all later checks. A
  // refused file therefore copies nothing.
  std::optional<std::string> problem;
  if (!problem)
    problem = CheckRecords<TPointRec, 50>(bytes, offsets[0], counts[0], kRecordNames[0],
                                          [](const TPointRec& p) { return CheckPoint(p, "bodu"); });
  if (!problem)
    problem =
        CheckRecords<TPointRec, 50>(bytes, offsets[1], counts[1], kRecordNames[1],
                                    [](const TPointRec& p) { return CheckPoint(p, "stopníku"); });
  if (!problem)
    problem =
        CheckRecords<TSegmentRec, 25>(bytes, offsets[2], counts[2], kRecordNames[2], CheckSegment);
  if (!problem)
    problem = CheckRecords<TLineRec, 50>(bytes, offsets[3], counts[3], kRecordNames[3], CheckLine);
  if (!problem)
    problem = CheckRecords<TLineRec, 50>(bytes, offsets[4], counts[4], kRecordNames[4], CheckLine);
  if (!problem)
    problem =
        CheckRecords<TPlaneRec, 20>(bytes, offsets[5], counts[5], kRecordNames[5], CheckPlane);
  if (!problem)
    problem =
        CheckRecords<TCircleRec, 20>(bytes, offsets[6], counts[6], kRecordNames[6], CheckCircle);
  if (!problem)
    problem = CheckRecords<TArcRec, 20>(bytes, offsets[7], counts[7], kRecordNames[7], CheckArc);
  if (problem) return *problem;

  CopyRecords(doc.Points, bytes, offsets[0], counts[0]);
  CopyRecords(doc.TracePoints, bytes, offsets[1], counts[1]);
  CopyRecords(doc.Segments, bytes, offsets[2], counts[2]);
  CopyRecords(doc.Lines, bytes, offsets[3], counts[3]);
  CopyRecords(doc.TraceLines, bytes, offsets[4], counts[4]);
  CopyRecords(doc.Planes, bytes, offsets[5], counts[5]);
  CopyRecords(doc.Circles, bytes, offsets[6], counts[6]);
  CopyRecords(doc.Arcs, bytes, offsets[7], counts[7]);
  return std::nullopt;
}

std::optional<std::string> WriteDrawingFile(const Document& doc, const std::string& fileName) {
  // As other programs do: "Uložit jako…" under another name stays possible.
  if (IsReadOnlyFile(fileName)) return "Soubor " + fileName + " je jen pro čtení.";
  if (auto why = WriteFileAtomically(fileName, SerializeDrawing(doc)))
    return "Výkres nelze uložit do souboru " + fileName + ": " + *why + ".";
  return std::nullopt;
}

std::optional<std::string> ReadDrawingFile(Document& doc, const std::string& fileName) {
  // The tables are emptied before the file is opened, so a file that cannot be read also leaves
  // the document empty.
  EmptyTables(doc);
  const auto fail = [&](const std::string& why) {
    return std::optional<std::string>("Soubor " + fileName + " nelze otevřít: " + why + ".");
  };
  // Read at most one byte more than the largest valid drawing, so that an
  // oversized file is refused without reading all of it.
  const std::size_t limit = MaxDrawingFileSize() + 1;
  std::string bytes;
  if (auto why = ReadRegularFile(fileName, limit, bytes)) return fail(*why);
  // Getting exactly limit bytes means the file holds more than the largest valid drawing.
  if (bytes.size() == limit) return fail("soubor je větší než největší možný výkres");
  if (auto why = ParseDrawing(doc, bytes)) return fail(*why);
  return std::nullopt;
}

}  // namespace tekra
