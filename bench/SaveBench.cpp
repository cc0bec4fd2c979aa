// Reading the ladder record back: the text of a record with many fighter entries parsed, read into
// its lists and indexed by id, as a start does it. Grows linearly (n log n for the index).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "state/GameSaveData.h"

namespace {

std::string RecordText(int fighters) {
    GameSaveData data(1.02f);
    for (int i = 0; i < fighters; ++i)
        data.PutRoleBattle(std::to_string(i), std::make_shared<RoleBattleData>(RoleBattleData{i, i / 2}));
    data.RebuildListsFromMaps();
    return data.ToJson();
}

void BM_LadderRecordLoad(benchmark::State& state) {
    const std::string text = RecordText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::shared_ptr<GameSaveData> record = GameSaveData::FromJson(text);
        record->RebuildMapsFromLists();
        benchmark::DoNotOptimize(record->FindRoleBattle("7"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LadderRecordLoad)->RangeMultiplier(10)->Range(2'000, 200'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
