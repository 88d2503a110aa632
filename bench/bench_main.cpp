// Runs the benchmarks and prints the ratios of each measured pair. The
// plug-in copies every log line to standard output, so the report goes to
// the original standard output and the rest to /dev/null.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
      // Of repeated runs the fastest counts: the others were slowed by the
      // rest of the machine, not by the code.
      const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
      const std::string name = run.run_name.str();
      const auto it = seconds.find(name);
      if (it == seconds.end() || perIteration < it->second) seconds[name] = perIteration;
    }
  }
  // The time of measured over the time of yardstick; negative when either
  // did not run.
  double Ratio(const std::string& measured, const std::string& yardstick) const {
    const auto m = seconds.find(measured);
    const auto y = seconds.find(yardstick);
    if (m == seconds.end() || y == seconds.end() || y->second <= 0) return -1;
    return m->second / y->second;
  }
  std::map<std::string, double> seconds;
};

void PrintRatio(std::ostream& out, const char* label, double ratio, double limit) {
  out << std::left << std::setw(34) << label << std::right;
  if (ratio < 0) {
    out << "not measured\n";
    return;
  }
  out << std::fixed << std::setprecision(2) << ratio << "  (limit " << limit
      << (ratio > limit ? ", ABOVE" : "") << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
  const int reportFd = dup(STDOUT_FILENO);
  std::fflush(stdout);
  const int devNull = open("/dev/null", O_WRONLY);
  dup2(devNull, STDOUT_FILENO);
  close(devNull);
  __gnu_cxx::stdio_filebuf<char> reportBuffer(reportFd, std::ios::out);
  std::ostream report(&reportBuffer);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  reporter.SetOutputStream(&report);
  reporter.SetErrorStream(&report);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double small = reporter.Ratio("P1_SettingsLoad/40960", "P1_ReadXml/40960");
  const double large = reporter.Ratio("P1_SettingsLoad/1331200", "P1_ReadXml/1331200");
  const double generate = reporter.Ratio("P2_Generate", "P2_BareScripts");
  report << "\n";
  // The executable of the other chip library measures P3 only.
  if (small >= 0 || large >= 0) {
    PrintRatio(report, "P1 settings load / read_xml 40KB", small, 1.5);
    PrintRatio(report, "P1 settings load / read_xml 1.3MB", large, 1.5);
  }
  if (generate >= 0) PrintRatio(report, "P2 generate / bare Lua", generate, 1.3);
  PrintRatio(report, "P3 " PELK_BENCH_CHIP " queries / trivial calls",
             reporter.Ratio("P3_QueryCalls", "P3_TrivialCalls"), 3);
  report.flush();
  benchmark::Shutdown();
  return 0;
}
