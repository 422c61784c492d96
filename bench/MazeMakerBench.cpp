// New mazes over 10,000 seeds: how many the maze check finds fair, how many differ, their
// pellets against the game's own maze's; and the time to make a maze against the time to
// check it, each the best of five runs over the same seeds.
#include "core/Files.h"
#include "level/MazeCheck.h"
#include "level/MazeMaker.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>
#include <string>
#include <vector>

static const uint32_t SEEDS = 10000;
static const int RUNS = 5;

static int Pellets(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), char{Maze::BIT}) +
                            std::count(text.begin(), text.end(), char{Maze::BIG_BIT}));
}

// the best of RUNS runs of work over every seed, in microseconds a seed
template <typename Work> static double BestMicroseconds(Work work) {
    double best = 0;
    for (int run = 0; run < RUNS; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (uint32_t seed = 0; seed < SEEDS; ++seed) {
            work(seed);
        }
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        best = run == 0 ? took.count() : std::min(best, took.count());
    }
    return best / SEEDS;
}

int main() {
    std::vector<std::string> mazes;
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        mazes.push_back(MazeMaker::Make(seed));
    }
    const size_t fair = static_cast<size_t>(std::count_if(
        mazes.begin(), mazes.end(), [](const std::string& maze) { return MazeCheck::Check(maze).empty(); }));
    const size_t distinct = std::set<std::string>(mazes.begin(), mazes.end()).size();
    std::vector<int> pellets;
    std::transform(mazes.begin(), mazes.end(), std::back_inserter(pellets), Pellets);
    const auto [fewest, most] = std::minmax_element(pellets.begin(), pellets.end());
    std::cout << SEEDS << " seeds: " << fair << " fair, " << distinct << " distinct, " << *fewest << " to "
              << *most << " pellets (the game's maze: " << Pellets(Files::Read("res/txt/map").bytes) << ")\n";

    size_t sink = 0;
    const double make = BestMicroseconds([&](uint32_t seed) { sink += MazeMaker::Make(seed).size(); });
    const double check =
        BestMicroseconds([&](uint32_t seed) { sink += MazeCheck::Check(mazes[seed]).size(); });
    std::cout << "a maze made in " << make << " us, checked in " << check << " us (best of " << RUNS
              << " runs)" << (sink == 0 ? "" : "\n");
    return fair == SEEDS && distinct == SEEDS ? 0 : 1;
}
