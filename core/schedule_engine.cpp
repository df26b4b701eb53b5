#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/engines.h"
#include "core/field_rules.h"
#include "core/id_key.h"
#include "core/report_line.h"
#include "core/table_schema.h"

namespace ScheduleEngine {

namespace {

struct TaskRecord;

// What an ID names: the task of that ID once its row is read, and the last
// row whose predecessor list named it, which shows a repeat within a list.
struct IdEntry {
    std::string_view id;
    TaskRecord* task = nullptr;
    std::size_t lastListRow = SIZE_MAX;
    bool checked = false;
};

// Every ID of the table, as a task or as a predecessor, looked up once while
// reading (a full plan names 4,950 predecessors): the passes then follow
// pointers. Hashed, since the report and the search follow the table.
using IdMap = std::unordered_map<IdKey, IdEntry, IdKeyHash>;

constexpr std::size_t idColumn = 0;
constexpr std::size_t nameColumn = 1;
constexpr std::size_t durationColumn = 2;
constexpr std::size_t predecessorColumn = 3;
constexpr const TableSchema& taskTable = TableSchemas::tasks;
static_assert(taskTable.columns[idColumn].kind == ColumnKind::Id &&
              taskTable.columns[nameColumn].kind == ColumnKind::Name &&
              taskTable.columns[durationColumn].kind == ColumnKind::Number &&
              taskTable.columns[predecessorColumn].kind == ColumnKind::Predecessors);

// The entry of a valid ID, read at the row and column given. An ID is
// checked once, when its entry is made: every later occurrence has the same
// bytes.
IdEntry& checkedEntry(IdMap& ids, std::string_view id, std::size_t row, std::size_t column) {
    IdEntry& entry = ids.try_emplace(keyOf(id)).first->second;
    if (!entry.checked) {
        if (!passesIdRule(id)) refuseInput(RefusalRule::Id, row, column, id);
        entry.id = id;
        entry.checked = true;
    }
    return entry;
}

struct TaskRecord {
    std::size_t row = 0;  // of the input
    std::string_view id;
    std::string_view taskName;
    std::int64_t duration = 0;
    std::vector<IdEntry*> predecessors;  // in the order written
    std::int64_t finishDay = 0;          // 0 until the forward pass has computed it
    std::int64_t latestFinish = 0;
    bool visiting = false;  // on the current path of the forward pass
};

void readPredecessors(CellView cell, std::size_t row, IdMap& ids,
                      std::vector<IdEntry*>& predecessors) {
    if (cell.empty() || cell == "-") return;
    for (std::size_t start = 0;;) {
        const std::size_t comma = cell.find(',', start);
        const std::string_view id = cell.substr(start, comma - start);
        IdEntry& entry = checkedEntry(ids, id, row, predecessorColumn);
        if (entry.lastListRow == row) refuseInput(RefusalRule::Refs, row, predecessorColumn, id);
        entry.lastListRow = row;
        predecessors.push_back(&entry);
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

// Earliest-finish search: enters tasks in input order and predecessors in the
// order written, so a cycle is named where the current path first closes.
class ForwardPass {
  public:
    std::int64_t finishDayOf(TaskRecord& task) {
        if (task.finishDay != 0) return task.finishDay;
        // The task where the path closes, whose list leads back to it.
        if (task.visiting) refuseInput(RefusalRule::Cycle, task.row, predecessorColumn, task.id);
        task.visiting = true;
        std::int64_t latestPredecessorFinish = 0;
        for (const IdEntry* predecessor : task.predecessors) {
            TaskRecord* record = predecessor->task;
            if (record == nullptr) {
                refuseInput(RefusalRule::Missing, task.row, predecessorColumn, predecessor->id);
            }
            latestPredecessorFinish = std::max(latestPredecessorFinish, finishDayOf(*record));
        }
        task.visiting = false;
        completionOrder_.push_back(&task);
        task.finishDay = latestPredecessorFinish + task.duration;
        return task.finishDay;
    }

    const std::vector<TaskRecord*>& completionOrder() const { return completionOrder_; }

  private:
    std::vector<TaskRecord*> completionOrder_;
};

}  // namespace

void run(std::span<const RowView> table, Table& lines) {
    if (table.size() > taskTable.rowLimit) throw Refusal{.rule = RefusalRule::Invalid};

    std::vector<TaskRecord> tasks(table.size());
    IdMap ids;
    ids.reserve(table.size());
    for (std::size_t index = 0; index < table.size(); ++index) {
        const RowView row = table[index];
        if (row.size() != taskTable.columns.size()) refuseInput(RefusalRule::Invalid, index);
        TaskRecord& task = tasks[index];
        task.row = index;
        task.id = row[idColumn];
        IdEntry& entry = checkedEntry(ids, task.id, index, idColumn);
        if (!passesNameRule(row[nameColumn])) refuseInput(RefusalRule::Name, index, nameColumn);
        task.taskName = row[nameColumn];
        readPredecessors(row[predecessorColumn], index, ids, task.predecessors);
        task.duration = parseBoundedInt(
            row[durationColumn], taskTable.columns[durationColumn].range, index, durationColumn);
        if (entry.task != nullptr) refuseRepeated(RefusalRule::Repeat, table, 0, index, idColumn);
        entry.task = &task;
    }

    ForwardPass forward;
    std::int64_t projectLength = 0;
    for (TaskRecord& task : tasks)
        projectLength = std::max(projectLength, forward.finishDayOf(task));

    // Every task completed after all its predecessors, so walking backwards
    // settles each task's latest finish before it is passed on.
    for (TaskRecord& task : tasks) task.latestFinish = projectLength;
    const auto& order = forward.completionOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const TaskRecord& task = **it;
        for (const IdEntry* predecessor : task.predecessors) {
            TaskRecord& earlier = *predecessor->task;
            earlier.latestFinish =
                std::min(earlier.latestFinish, task.latestFinish - task.duration);
        }
    }

    ReportWriter report(lines);
    report.line("ID", "Task", "First_day", "Last_day", "Float_days");
    std::int64_t criticalCount = 0;
    for (const TaskRecord& task : tasks) {
        if (task.latestFinish == task.finishDay) ++criticalCount;
        report.line(task.id, task.taskName, task.finishDay - task.duration + 1, task.finishDay,
                    task.latestFinish - task.finishDay);
    }
    report.line("TOTAL", projectLength, criticalCount, static_cast<std::int64_t>(table.size()));
    report.commit();
}

}  // namespace ScheduleEngine
