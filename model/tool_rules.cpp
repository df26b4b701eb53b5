#include "model/tool_rules.h"

#include <array>

#include "core/engines.h"

namespace {

ToolRules stockRules() {
    return {
        .tool = ToolKind::Stock,
        .rowLimit = StockLimits::items,
        .safetyDays = StockLimits::safetyDays,
        .taggedLines = false,
        .tables = {{
            .index = 0,
            .nameColumn = 0,
            .numberColumns = {{1, StockLimits::onHand},
                              {2, StockLimits::dailyUse},
                              {3, StockLimits::leadDays},
                              {4, StockLimits::packSize},
                              {5, StockLimits::unitCost}},
            .newRow = {"", "0", "1", "1", "1", "0"},
            .columnWeights = {202, 121, 137, 142, 152, 147},
        }},
        .firstFigureColumn = 1,
        .moneyCards = {0},
        .totalCount = 3,
        .reportColumnWeights = {228, 145, 145, 160, 200},
        .runEngine = PurchasePlanEngine::run,
    };
}

ToolRules paymentRules() {
    return {
        .tool = ToolKind::Payments,
        .rowLimit = PaymentLimits::invoices,
        .taggedLines = true,
        .tables = {{
                       .index = 0,
                       .numberColumns = {{1, PaymentLimits::amount}},
                       .newRow = {"", "1"},
                       .columnWeights = {400, 420},
                   },
                   {
                       .index = 1,
                       .numberColumns = {{2, PaymentLimits::amount}},
                       .invoiceColumn = 1,
                       .newRow = {"", "", "1"},
                       .columnWeights = {270, 260, 290},
                   }},
        .firstFigureColumn = 1,
        .moneyCards = {0, 1, 2},
        .totalCount = 4,
        .reportColumnWeights = {156, 136, 133, 125, 140, 139},
        .runEngine = ReconciliationEngine::run,
    };
}

ToolRules planRules() {
    return {
        .tool = ToolKind::Plan,
        .rowLimit = PlanLimits::tasks,
        .taggedLines = false,
        .tables = {{
            .index = 0,
            .nameColumn = 1,
            .numberColumns = {{2, PlanLimits::duration}},
            .predecessorColumn = 3,
            .newRow = {"", "", "1", "-"},
            .columnWeights = {111, 300, 108, 300},
        }},
        .firstFigureColumn = 2,
        .moneyCards = {},
        .totalCount = 3,
        .reportColumnWeights = {77, 182, 114, 143, 145, 181},
        .runEngine = ScheduleEngine::run,
    };
}

}  // namespace

const ToolRules& rulesFor(ToolKind tool) {
    static const std::array<ToolRules, 3> rules{stockRules(), paymentRules(), planRules()};
    return rules.at(static_cast<std::size_t>(tool));
}
