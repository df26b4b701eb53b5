// The heap an edit history holds at its limit: 100 steps, each a whole
// document at the row limits with every cell at its largest (bench_data).
// Prints "history/NAME BYTES bytes" lines for scripts/bench; the ".document"
// lines give one document's share and ".tsv_text" the size of its TSV text.
#include <malloc.h>

#include <cstdio>
#include <string>

#include "bench/bench_data.h"
#include "document/tsv_reader.h"
#include "document/writers.h"
#include "session/edit_history.h"

namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

void print(const std::string& name, std::size_t bytes) {
    std::printf("history/%s %zu bytes\n", name.c_str(), bytes);
}

void measure(const char* name, ToolKind tool) {
    const ToolRules& rules = rulesFor(tool);
    const Document document = TsvReader::parse(rules, bench_data::largestFile(tool));
    const std::size_t start = heapInUse();
    {
        const Document copy = document;
        print(std::string(name) + ".document", heapInUse() - start);
    }
    EditHistory history;
    history.start(u"", false);
    for (std::size_t step = 0; step < EditHistory::maximumSteps + 5; ++step) {
        history.recordChange({document, 0, 0});
    }
    print(name, heapInUse() - start);
    print(std::string(name) + ".tsv_text", TsvWriter::write(rules, document).size());
}

}  // namespace

int main() {
    measure("stock_500", ToolKind::Stock);
    measure("payments_500_500", ToolKind::Payments);
    measure("plan_100", ToolKind::Plan);
    return 0;
}
