/*
 * Tests the drawing file format and reading and writing it on disk. A file is a header of eight
 * 32-bit counters followed by the counted records of each table as their raw bytes, so its size
 * follows from the counters alone. ParseDrawing checks the counters, the total size and the
 * lengths embedded in records; when it refuses, it returns a message and leaves the tables empty.
 * ReadDrawingFile opens only regular files and refuses a FIFO without blocking on it.
 * WriteDrawingFile leaves the old file unchanged when a save fails, keeps the file's permissions
 * on success and leaves no other file behind.
 */
#include "document/drawing_file.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/fixtures.h"

namespace tekra {
namespace {

namespace fs = std::filesystem;

// Copies the four bytes of v as they lie in memory, which is how the counters appear in the file
// on this machine.
std::string Int32(std::int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

std::string Header(std::initializer_list<std::int32_t> counts) {
  std::string s;
  for (auto c : counts) s += Int32(c);
  return s;
}

TEST(DrawingFile, AnEmptyDocumentIs32ZeroBytes) {
  auto doc = NewDocument();
  EXPECT_EQ(SerializeDrawing(*doc), std::string(32, '\0'));
  auto back = NewDocument();
  test::AddPoint(*back, "A");
  // A successful parse returns nullopt, and it replaces the tables, so point A added beforehand
  // must be gone.
  EXPECT_FALSE(ParseDrawing(*back, std::string(32, '\0')));
  EXPECT_EQ(back->PointCount(), 0);
}

TEST(DrawingFile, PointAndLineWithTrace) {
  auto doc = NewDocument();
  test::AddPoint(*doc, "A");
  test::AddLine(*doc, "a", true);
  const std::string bytes = SerializeDrawing(*doc);
  // 32 + 36 + 36 + 4960 = 5064: the header, point A, the trace point Pa made for the line, and
  // line a.
  ASSERT_EQ(bytes.size(), 5064u);
  EXPECT_EQ(bytes.substr(0, 32), Header({1, 1, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(bytes.substr(32, 36), std::string(reinterpret_cast<const char*>(&doc->Points[1]), 36));
  // A name is stored as a length byte followed by its characters, so the trace point's record
  // begins with 2, P, a.
  EXPECT_EQ(bytes.substr(32 + 36, 3), "\x02Pa");
  EXPECT_EQ(bytes.substr(32 + 72, 2),
            "\x01"
            "a");
}

TEST(DrawingFile, FileSizeFollowsTheCounters) {
  auto doc = NewDocument();
  test::AddPoint(*doc, "A");
  test::AddSegment(*doc, "A", "B");
  test::AddPlane(*doc, "r", true);
  test::AddCircle(*doc, "k");
  doc->Arcs.Append();
  // Each counted record adds its fixed size, and records past a table's counter are not written.
  EXPECT_EQ(SerializeDrawing(*doc).size(), 32u + 36 + 122 * 2 + 4960 + 259140 + 62);
}

TEST(DrawingFile, AMaximalDrawingSurvivesARoundTripByteForByte) {
  auto doc = NewDocument();
  test::FillToCapacity(*doc);
  const std::string bytes = SerializeDrawing(*doc);
  // A drawing filled to every table's limit gives the largest possible file; ReadDrawingFile
  // refuses anything bigger.
  EXPECT_EQ(bytes.size(), MaxDrawingFileSize());
  auto back = NewDocument();
  ASSERT_EQ(ParseDrawing(*back, bytes), std::nullopt);
  EXPECT_EQ(SerializeDrawing(*back), bytes);
  // An opened drawing starts with an empty action log, so undo cannot reach the records that were
  // read.
  EXPECT_EQ(back->ActionLog.Text(), "$");
}

TEST(DrawingFile, SaveOpenSaveGivesIdenticalFiles) {
  const test::TempFolder folder("roundtrip");
  const std::string& dir = folder.path();
  auto doc = NewDocument();
  test::AddPoint(*doc, "A");
  test::AddLine(*doc, "a", true);
  test::AddPlane(*doc, "b", true);
  ASSERT_EQ(WriteDrawingFile(*doc, dir + "/one.tkr"), std::nullopt);
  auto back = NewDocument();
  ASSERT_EQ(ReadDrawingFile(*back, dir + "/one.tkr"), std::nullopt);
  EXPECT_EQ(back->ActionLog.Text(), "$");
  ASSERT_EQ(WriteDrawingFile(*back, dir + "/two.tkr"), std::nullopt);
  EXPECT_EQ(test::ReadFileBytes(dir + "/one.tkr"), test::ReadFileBytes(dir + "/two.tkr"));
  // Nothing but the two files is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// Each malformed file is refused with a message naming the problem, and the
// tables are left empty.
TEST(DrawingFile, MalformedFilesAreRefused) {
  auto valid = NewDocument();
  test::AddPoint(*valid, "A");
  test::AddLine(*valid, "a", true);
  const std::string good = SerializeDrawing(*valid);

  std::string longName = good;
  // Offset 32 is the first byte of point 1, which holds its name length.
  longName[32] = 16;  // point name length above 15
  std::string tooManyOnPoints = good;
  // After the header, the point and the trace point, byte 4958 of the line record is the line's
  // on-point count, as the expected message shows.
  tooManyOnPoints[32 + 36 + 36 + 4958] = 51;
  auto planeDoc = NewDocument();
  test::AddPlane(*planeDoc, "r", false);
  std::string planeLines = SerializeDrawing(*planeDoc);
  // Byte 259138 of the plane record is its count of lines.
  planeLines[32 + 259138] = 60;
  std::string planeLineName = SerializeDrawing(*planeDoc);
  planeLineName[32 + 259138] = 1;        // one line in the plane
  // At offset 9896 within the plane starts its first embedded line record, and byte 4958 of that
  // record holds the line's point count.
  planeLineName[32 + 9896 + 4958] = 99;  // whose point count is wrong

  struct Row {
    const char* what;
    std::string bytes;
    const char* message;
  } rows[] = {
      {"too short for the counters", std::string(31, '\0'),
       "soubor končí předčasně, chybí v něm počty objektů"},
      {"negative counter", Header({-1, 0, 0, 0, 0, 0, 0, 0}),
       "počet bodů je -1, musí být od 0 do 50"},
      {"too many planes", Header({0, 0, 0, 0, 0, 21, 0, 0}),
       "počet rovin je 21, musí být od 0 do 20"},
      {"too many arcs", Header({0, 0, 0, 0, 0, 0, 0, 2000000000}),
       "počet oblouků je 2000000000, musí být od 0 do 20"},
      {"ends early", good.substr(0, good.size() - 1),
       "soubor končí předčasně (má 5063 bajtů, jeho počty objektů žádají 5064)"},
      {"trailing bytes", good + "x",
       "za posledním objektem následují další data (soubor má 5065 bajtů, čekáno 5064)"},
      {"long name", longName, "bod č. 1: jméno bodu je delší než 15 znaků"},
      {"line point count", tooManyOnPoints,
       "přímka č. 1: počet bodů na přímce je 51, nejvýše smí být 50"},
      {"plane line count", planeLines,
       "rovina č. 1: počet přímek v rovině je 60, nejvýše smí být 50"},
      {"a line inside a plane", planeLineName,
       "rovina č. 1: přímka v rovině č. 1: počet bodů na přímce je 99, nejvýše smí být 50"},
  };
  // Each document starts with a point and an arc, to show that a refused parse clears every table,
  // arcs included.
  for (const Row& r : rows) {
    auto doc = NewDocument();
    test::AddPoint(*doc, "Z");
    doc->Arcs.Append();
    const auto message = ParseDrawing(*doc, r.bytes);
    ASSERT_TRUE(message) << r.what;
    EXPECT_EQ(*message, r.message) << r.what;
    EXPECT_EQ(SerializeDrawing(*doc), std::string(32, '\0')) << r.what;
  }
}

TEST(DrawingFile, ReadingReportsFileProblems) {
  const test::TempFolder folder("readerrors");
  const std::string& dir = folder.path();
  auto doc = NewDocument();
  EXPECT_EQ(ReadDrawingFile(*doc, dir + "/missing.tkr"),
            "Soubor " + dir + "/missing.tkr nelze otevřít: soubor nebo složka neexistuje.");
  EXPECT_EQ(ReadDrawingFile(*doc, dir),
            "Soubor " + dir + " nelze otevřít: je to složka, ne soubor.");
  // This file is ten bytes over the largest possible drawing, so it is refused by its size alone.
  test::WriteFileBytes(dir + "/huge.tkr", std::string(MaxDrawingFileSize() + 10, '\0'));
  EXPECT_EQ(
      ReadDrawingFile(*doc, dir + "/huge.tkr"),
      "Soubor " + dir + "/huge.tkr nelze otevřít: soubor je větší než největší možný výkres.");
  // A parse message is passed on with the file name before it and a period after it.
  test::WriteFileBytes(dir + "/bad.tkr", Header({51, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ReadDrawingFile(*doc, dir + "/bad.tkr"),
            "Soubor " + dir + "/bad.tkr nelze otevřít: počet bodů je 51, musí být od 0 do 50.");
}

TEST(DrawingFile, AFailedSaveLeavesTheOldFile) {
  const test::TempFolder folder("failedsave");
  const std::string& dir = folder.path();
  const std::string target = dir + "/kept.tkr";
  test::WriteFileBytes(target, "old contents");
  auto doc = NewDocument();
  test::AddPoint(*doc, "A");

  // A folder that cannot be written to (root may write anywhere, so the
  // target's folder is replaced by a path through a file instead).
  const auto error = WriteDrawingFile(*doc, target + "/inside.tkr");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("Výkres nelze uložit do souboru"), std::string::npos);
  EXPECT_EQ(test::ReadFileBytes(target), "old contents");

  // A successful save replaces it and keeps its permissions.
  ::chmod(target.c_str(), 0640);
  ASSERT_EQ(WriteDrawingFile(*doc, target), std::nullopt);
  // 68 bytes: the 32-byte header and one 36-byte point.
  EXPECT_EQ(test::ReadFileBytes(target).size(), 68u);
  struct stat info {};
  ::stat(target.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // Only the target remains, so neither save left any other file in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// On a full disk the save fails with a message and the old file stays as it
// was; a new file is not created.
TEST(DrawingFile, AFullDiskLeavesTheOldFile) {
  const test::TempFolder folder("fulldisk");
  const std::string dir = folder.path() + "/disk";
  fs::create_directory(dir);
  // A 32 KiB file system is mounted at dir; when that is not possible, the test is skipped.
  const test::SmallDisk disk(dir, 32 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.problem();
  const std::string kept = dir + "/kept.tkr";
  test::WriteFileBytes(kept, "old contents");
  auto doc = NewDocument();
  test::FillToCapacity(*doc);  // megabytes, far more than the disk holds

  EXPECT_EQ(WriteDrawingFile(*doc, kept),
            "Výkres nelze uložit do souboru " + kept + ": na disku není místo.");
  EXPECT_EQ(test::ReadFileBytes(kept), "old contents");
  EXPECT_EQ(WriteDrawingFile(*doc, dir + "/new.tkr"),
            "Výkres nelze uložit do souboru " + dir + "/new.tkr: na disku není místo.");
  // The refused new file is not left behind, neither empty nor partly written.
  EXPECT_EQ(test::FolderEntries(dir), std::vector<std::string>{"kept.tkr"});
}

// Opening a FIFO for reading waits for a writer; the reader must refuse it
// before that. A reader that blocks fails the test instead of hanging it.
TEST(DrawingFile, ReadingRefusesWhatIsNotARegularFileWithoutWaiting) {
  const test::TempFolder folder("fifo");
  const std::string& dir = folder.path();
  const std::string fifo = dir + "/drawing.tkr";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Symlinks to the FIFO and to a folder must be judged by what they point to.
  fs::create_symlink("drawing.tkr", dir + "/link.tkr");
  fs::create_directory(dir + "/folder");
  fs::create_symlink("folder", dir + "/folder-link.tkr");
  struct Row {
    std::string file;
    std::string why;
  } rows[] = {
      {fifo, "je to roura (FIFO), ne obyčejný soubor"},
      {dir + "/link.tkr", "je to roura (FIFO), ne obyčejný soubor"},
      {dir + "/folder-link.tkr", "je to složka, ne soubor"},
      // It used to be read as an empty file.
      {"/dev/null", "je to zařízení, ne obyčejný soubor"},
  };
  for (const Row& r : rows) {
    auto doc = NewDocument();
    test::AddPoint(*doc, "A");
    // The read runs on another thread, so a blocking open shows up as a timeout instead of hanging
    // the test.
    auto read = std::async(std::launch::async, [&] { return ReadDrawingFile(*doc, r.file); });
    if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      ADD_FAILURE() << "reading " << r.file << " waits";
      // The other end of the FIFO lets the blocked reader go on.
      ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(read.get(), "Soubor " + r.file + " nelze otevřít: " + r.why + ".");
    // Even a refused path clears the tables, so point A is gone.
    EXPECT_EQ(doc->PointCount(), 0) << r.file;
  }
}

}  // namespace
}  // namespace tekra
