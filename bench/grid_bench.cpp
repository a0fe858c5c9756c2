// The grid on the projection's hot paths: a number written to and read back from a working table (the
// stream tables: number cells with 4 decimals, up to 30,000 columns x 44 rows), and the "Result" clear
// that sets every data cell of such a table to 0.
#include "platform/grid/grid.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using platform::CellType;
using platform::Grid;

constexpr int kColumns = 30000;
constexpr int kRows = 44;

Grid workingTable() {
    Grid g(kColumns, kRows);
    g.setCellType(-1, -1, CellType::number(-99999999.9999, 99999999.9999, 4));
    return g;
}

struct Address {
    int col;
    int row;
};

// A projection touches a few thousand columns spread over the table, a stream column's rows together.
std::vector<Address> scatteredAddresses(int count) {
    std::vector<Address> out;
    std::uint32_t state = 12345;
    const auto next = [&] { return state = state * 1664525u + 1013904223u; };
    std::vector<int> columns;
    for (int i = 0; i < 3000; ++i)
        columns.push_back(1 + static_cast<int>(next() % kColumns));
    for (int i = 0; i < count; ++i)
        out.push_back({columns[next() % columns.size()], 1 + static_cast<int>(next() % kRows)});
    return out;
}

void BM_WorkingTableNumberWriteRead(benchmark::State& state) {
    Grid g = workingTable();
    const std::vector<Address> addresses = scatteredAddresses(4096);
    std::size_t i = 0;
    double value = 1.234567;
    for (auto _ : state) {
        const Address& a = addresses[i++ & 4095];
        g.setNumber(a.col, a.row, value);
        benchmark::DoNotOptimize(g.number(a.col, a.row));
        value += 0.3183099;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorkingTableNumberWriteRead);

// The same pair on a result table (edit cells hold the number as written).
void BM_ResultTableNumberWriteRead(benchmark::State& state) {
    Grid g(kColumns, 11);
    const std::vector<Address> addresses = scatteredAddresses(4096);
    std::size_t i = 0;
    double value = 1.234567;
    for (auto _ : state) {
        const Address& a = addresses[i++ & 4095];
        const int row = 1 + a.row % 11;
        g.setNumber(a.col, row, value);
        benchmark::DoNotOptimize(g.number(a.col, row));
        value += 0.3183099;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResultTableNumberWriteRead);

// Every data cell to 0, after a projection wrote a few thousand cells.
void BM_WorkingTableClearToZero(benchmark::State& state) {
    Grid g = workingTable();
    const std::vector<Address> addresses = scatteredAddresses(4096);
    for (auto _ : state) {
        state.PauseTiming();
        for (const Address& a : addresses)
            g.setNumber(a.col, a.row, 1.5);
        state.ResumeTiming();
        g.setNumber(-1, -1, 0.0);
    }
    if (g.number(kColumns, kRows) != 0.0) state.SkipWithError("clear did not reach the last cell");
}
BENCHMARK(BM_WorkingTableClearToZero)->Unit(benchmark::kMicrosecond);

} // namespace
