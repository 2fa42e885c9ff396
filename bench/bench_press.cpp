// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one press of an arrow in the number core (text to number, the
// formula, number to text), against the floor of the same work done with bare
// std::from_chars, arithmetic and std::to_chars. Prints the ratio per input and
// the heap allocations of one press.

#include "conversion.h"
#include "numbertext.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<long> allocations {0};

} // namespace

// Counts every heap allocation the process makes. Kept out of line, so that
// the compiler does not take a delete inlined where it sees a new for a
// mismatched pair.
[[gnu::noinline]] void *operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void *p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

struct Case {
    const char *name;
    std::string ascii;
    std::u16string text;
};

const std::vector<Case> &cases()
{
    static const std::vector<Case> all {
        {"37", "37", u"37"},
        {"-17.7777777777778", "-17.7777777777778", u"-17.7777777777778"},
        {"1E+300", "1E+300", u"1E+300"},
    };
    return all;
}

void onePress(benchmark::State &state, const Case &input)
{
    const zelmora::NumberSymbols symbols;
    for (auto _ : state) {
        zelmora::ConversionResult written
            = zelmora::convertReading(input.text, zelmora::Scale::Celsius, symbols);
        benchmark::DoNotOptimize(written);
    }
}

// The same work with nothing around it: no locale, no checks, no string.
char *floorConvert(const Case &input, char (&out)[32])
{
    const char *text = input.ascii.data();
    benchmark::DoNotOptimize(text);
    double c = 0;
    std::from_chars(text, text + input.ascii.size(), c);
    const double f = 32.0 + c * 9.0 / 5.0;
    return std::to_chars(out, out + sizeof out, f, std::chars_format::general, 15).ptr;
}

void floorPress(benchmark::State &state, const Case &input)
{
    char out[32];
    for (auto _ : state) {
        char *end = floorConvert(input, out);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(end);
    }
}

// The floor again, handing its text back as the string type the window takes.
void floorPressReturningText(benchmark::State &state, const Case &input)
{
    char out[32];
    for (auto _ : state) {
        const char *end = floorConvert(input, out);
        std::u16string written(static_cast<const char *>(out), end);
        benchmark::DoNotOptimize(written);
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The median of repetitions where there are some, else the one run.
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char **argv)
{
    for (const Case &input : cases()) {
        benchmark::RegisterBenchmark(("press/" + std::string(input.name)).c_str(), onePress, input);
        benchmark::RegisterBenchmark(
            ("floor/" + std::string(input.name)).c_str(), floorPress, input);
        benchmark::RegisterBenchmark(
            ("floor+string/" + std::string(input.name)).c_str(), floorPressReturningText, input);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-20s %9s %9s %7s %14s %7s %12s\n", "input", "press ns", "floor ns", "ratio",
        "floor+text ns", "ratio", "allocations");
    for (const Case &input : cases()) {
        const std::string name(input.name);
        const double press = reporter.nanoseconds["press/" + name];
        const double floor = reporter.nanoseconds["floor/" + name];
        const double floorText = reporter.nanoseconds["floor+string/" + name];
        const zelmora::NumberSymbols symbols;
        const long before = allocations.load();
        const zelmora::ConversionResult written
            = zelmora::convertReading(input.text, zelmora::Scale::Celsius, symbols);
        const long used = allocations.load() - before;
        std::printf("%-20s %9.1f %9.1f %6.2fx %14.1f %6.2fx %12ld  (writes %zu characters)\n",
            input.name, press, floor, press / floor, floorText, press / floorText, used,
            written.text().size());
    }
    std::printf("goal: one press within 2x of the floor; no allocation but the returned string "
                "(none where it fits in place)\n");
    return 0;
}
