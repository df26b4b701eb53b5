#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/engines.h"
#include "core/field_rules.h"
#include "core/report_line.h"

namespace ScheduleEngine {

namespace {

struct TaskRecord {
    std::string_view taskName;
    std::int64_t duration = 0;
    std::vector<std::string_view> predecessors;
    // The records of the predecessors, found once by the forward pass.
    std::vector<TaskRecord*> predecessorRecords;
    std::int64_t finishDay = 0;  // 0 until the forward pass has computed it
    std::int64_t latestFinish = 0;
    bool visiting = false;  // on the current path of the forward pass
};

// Hashed: the report and the search follow the table's order, never the map's.
using TaskMap = std::unordered_map<std::string_view, TaskRecord>;

// Views into the cell, which outlives the run.
std::vector<std::string_view> readPredecessors(const Cell& cell) {
    std::vector<std::string_view> ids;
    if (cell.empty() || cell == "-") return ids;
    splitInto(cell, ',', ids);
    // Distinct hashes prove no repeat without a set (a list holds up to 99 IDs).
    std::vector<std::size_t> hashes;
    hashes.reserve(ids.size());
    for (const std::string_view id : ids) hashes.push_back(std::hash<std::string_view>{}(id));
    std::sort(hashes.begin(), hashes.end());
    const bool distinct = std::adjacent_find(hashes.begin(), hashes.end()) == hashes.end();
    std::unordered_set<std::string_view> seen;
    for (const std::string_view id : ids) {
        checkId(id);
        require(distinct || seen.insert(id).second, "Repeated predecessor: ", id);
    }
    return ids;
}

// Earliest-finish search: enters tasks in input order and predecessors in the
// order written, so a cycle is named where the current path first closes.
class ForwardPass {
  public:
    explicit ForwardPass(TaskMap& tasks) : tasks_(tasks) {}

    std::int64_t finishDayOf(std::string_view id) { return finishDayOf(find(id), id); }

    const std::vector<TaskRecord*>& completionOrder() const { return completionOrder_; }

  private:
    TaskRecord& find(std::string_view id) {
        const auto found = tasks_.find(id);
        require(found != tasks_.end(), "Unknown predecessor: ", id);
        return found->second;
    }

    std::int64_t finishDayOf(TaskRecord& task, std::string_view id) {
        if (task.finishDay != 0) return task.finishDay;
        require(!task.visiting, "Dependency cycle at ", id);
        task.visiting = true;
        std::int64_t latestPredecessorFinish = 0;
        task.predecessorRecords.reserve(task.predecessors.size());
        for (const std::string_view predecessor : task.predecessors) {
            TaskRecord& record = find(predecessor);
            task.predecessorRecords.push_back(&record);
            latestPredecessorFinish =
                std::max(latestPredecessorFinish, finishDayOf(record, predecessor));
        }
        task.visiting = false;
        completionOrder_.push_back(&task);
        task.finishDay = latestPredecessorFinish + task.duration;
        return task.finishDay;
    }

    TaskMap& tasks_;
    std::vector<TaskRecord*> completionOrder_;
};

}  // namespace

void run(const Table& table) {
    require(table.size() <= 100, "Up to 100 tasks");

    // Keys and names are views into the table's own cells: the table outlives the run.
    TaskMap tasks;
    tasks.reserve(table.size());
    for (const Row& row : table) {
        require(row.size() == 4, "Expected four task columns");
        const Cell& id = row[0];
        checkId(id);
        checkName(row[1]);
        std::vector<std::string_view> predecessors = readPredecessors(row[3]);
        const std::int64_t duration = parseBoundedInt(row[2], 1, 365);
        const bool isNew =
            tasks.try_emplace(id, TaskRecord{row[1], duration, std::move(predecessors), {}}).second;
        require(isNew, "Duplicate task: ", id);
    }

    ForwardPass forward(tasks);
    std::int64_t projectLength = 0;
    for (const Row& row : table) {
        projectLength = std::max(projectLength, forward.finishDayOf(row[0]));
    }

    // Every task completed after all its predecessors, so walking backwards
    // settles each task's latest finish before it is passed on.
    for (auto& [id, task] : tasks) task.latestFinish = projectLength;
    const auto& order = forward.completionOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const TaskRecord& task = **it;
        for (TaskRecord* earlier : task.predecessorRecords) {
            earlier->latestFinish =
                std::min(earlier->latestFinish, task.latestFinish - task.duration);
        }
    }

    ReportWriter report;
    report.line("ID", "Task", "First_day", "Last_day", "Float_days");
    std::int64_t criticalCount = 0;
    for (const Row& row : table) {
        const TaskRecord& task = tasks.find(row[0])->second;
        if (task.latestFinish == task.finishDay) ++criticalCount;
        report.line(row[0], task.taskName, task.finishDay - task.duration + 1, task.finishDay,
                    task.latestFinish - task.finishDay);
    }
    report.line("TOTAL", projectLength, criticalCount, static_cast<std::int64_t>(table.size()));
    report.commit();
}

}  // namespace ScheduleEngine
