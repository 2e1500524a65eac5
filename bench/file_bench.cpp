// Reading and writing the largest possible drawing (every table full).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "document/drawing_file.h"
#include "support/fixtures.h"

namespace {

using namespace tekra;

// Every run uses this one fixed name in the system temporary folder, so each write replaces the
// file and the read benchmark reads the one it wrote.
std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / "tekra-bench-max.tkr").string();
}

void BM_WriteMaximalDrawing(benchmark::State& state) {
  auto doc = NewDocument();
  test::FillToCapacity(*doc);
  const std::string path = BenchFile();
  for (auto _ : state) {
    if (auto error = WriteDrawingFile(*doc, path)) state.SkipWithError(error->c_str());
  }
  // The throughput counts MaxDrawingFileSize() bytes for each iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MaxDrawingFileSize()));
}
// UseRealTime measures wall-clock time, so time spent waiting on file I/O is counted.
BENCHMARK(BM_WriteMaximalDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadMaximalDrawing(benchmark::State& state) {
  auto doc = NewDocument();
  test::FillToCapacity(*doc);
  const std::string path = BenchFile();
  // Written once before timing, so that the loop only reads.
  WriteDrawingFile(*doc, path);
  for (auto _ : state) {
    // Each iteration reads into a freshly reset document, not into the tables the last read
    // filled.
    ResetDocument(*doc);
    if (auto error = ReadDrawingFile(*doc, path)) state.SkipWithError(error->c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MaxDrawingFileSize()));
}
BENCHMARK(BM_ReadMaximalDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
