// The cost of one command on an empty drawing and on the largest possible
// one (every table and list full but one point): a creation must cost what
// it changes, not what the drawing holds.
#include <benchmark/benchmark.h>

#include "document/action_log.h"
#include "program/create_point.h"
#include "program/edit_commands.h"
#include "support/fixtures.h"

namespace {

using namespace tekra;

// Argument 0: an empty drawing; 1: a full one with room for one point.
std::unique_ptr<Program> ProgramWithDrawing(const benchmark::State& state) {
  auto program = std::make_unique<Program>();
  if (state.range(0) == 1) {
    test::FillToCapacity(program->doc());
    program->doc().Points.DropLast();
  }
  return program;
}

PointRequest NewPoint() {
  PointRequest request;
  request.name = "Z9";
  request.x = 1;
  request.y = 2;
  request.z = 3;
  return request;
}

// A point created by coordinates; taking it back is not timed.
void BM_CreatePoint(benchmark::State& state) {
  auto program = ProgramWithDrawing(state);
  Document& doc = program->doc();
  const PointRequest request = NewPoint();
  for (auto _ : state) {
    const Created created = CreatePoint(*program, request);
    if (created.refused) {
      state.SkipWithError(created.refused->message.c_str());
      break;
    }
    state.PauseTiming();
    doc.Points.DropLast();
    doc.ActionLog.PopEntry();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreatePoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A point that is refused after it was stored: the new point goes into the
// points table, then the line it lies on has no room left in its list, and
// everything is put back.
void BM_RefusedCreation(benchmark::State& state) {
  auto program = ProgramWithDrawing(state);
  Document& doc = program->doc();
  if (doc.LineCount() == 0)
    doc.Lines.Append() = test::MakeLine("p", test::MakePoint("", 0, 0, 0), 1, 1, 1, "+");
  TLineRec& line = doc.Lines[1];
  line.Name = "p";
  line.Dir.Z = Real48(1.0L);
  while (line.OnPointCount < line.OnPoints.size()) AppendOnPoint(line, line.Base);
  PointRequest request = NewPoint();
  request.mode = PointMode::OnLine;
  request.object = "p";
  for (auto _ : state) {
    const Created created = CreatePoint(*program, request);
    if (!created.refused) {
      state.SkipWithError("the point was not refused");
      break;
    }
  }
}
BENCHMARK(BM_RefusedCreation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A point created and undone with "Smaž poslední akci", which keeps what it
// removed for "Obnov smazané".
void BM_CreatePointAndUndo(benchmark::State& state) {
  auto program = ProgramWithDrawing(state);
  const PointRequest request = NewPoint();
  for (auto _ : state) {
    if (CreatePoint(*program, request).refused) {
      state.SkipWithError("the point was refused");
      break;
    }
    UndoLastAction(*program);
  }
}
BENCHMARK(BM_CreatePointAndUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
