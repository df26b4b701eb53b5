#include "ui/statement_commands.h"

#include <windows.h>

#include "document/text_format.h"
#include "statement/statement_addition.h"
#include "statement/statement_messages.h"
#include "statement/statement_refusal.h"
#include "text/text_table.h"
#include "ui/painting.h"
#include "ui/window_helpers.h"

namespace {

// "+0,48" or "−1,02": what rounding changes, in tenge with the language's mark.
std::u16string tengeChange(Tiyn tiyn, Language language) {
    const Tiyn size = tiyn < 0 ? -tiyn : tiyn;
    const auto whole = static_cast<std::uint64_t>(size / 100);
    const auto cents = static_cast<std::uint64_t>(size % 100);
    return std::u16string(tiyn < 0 ? u"\u2212" : u"+") + formatDecimal(whole) +
           (language == Language::English ? u"." : u",") + (cents < 10 ? u"0" : u"") +
           formatDecimal(cents);
}

// Whether the user lets the payments with tiyn be rounded; nothing is asked
// when there are none.
bool roundingAllowed(const MainWindow& window, const TiynRounding& rounding) {
    const Language language = window.session.language();
    const std::u16string question =
        format(language, TextId::StatementRoundTiyn,
               {formatDecimal(static_cast<std::uint64_t>(rounding.payments)),
                tengeChange(rounding.difference, language)});
    return MessageBoxW(window.handle, Wide(question), Wide(window.session.profile().windowTitle),
                       MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::u16string joined(const std::vector<std::u16string>& parts, std::u16string_view separator) {
    std::u16string text;
    for (const std::u16string& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

// The name with only `kept` of its characters, half from each end, and an
// ellipsis between them; a surrogate pair is kept whole or not at all.
std::u16string keptAtEnds(std::u16string_view name, std::size_t kept) {
    std::size_t head = (kept + 1) / 2, tail = kept / 2;
    if (head > 0 && name[head - 1] >= 0xD800 && name[head - 1] <= 0xDBFF) --head;
    if (tail > 0 && name[name.size() - tail] >= 0xDC00 && name[name.size() - tail] <= 0xDFFF) {
        --tail;
    }
    return std::u16string(name.substr(0, head)) + u"\u2026" +
           std::u16string(name.substr(name.size() - tail));
}

// "Statement · file · Added: 4, passed over: 1": a file name too long for the
// status line is shortened in its middle, so the counts after it still show.
std::u16string statusOf(const MainWindow& window, std::u16string_view name,
                        const std::vector<std::u16string>& counts) {
    const std::u16string before =
        text(window.session.language(), TextId::StatementStatus) + detailSeparator;
    const std::u16string after = detailSeparator + joined(counts, u", ");
    std::u16string status = before + std::u16string(name) + after;
    if (StatusShowsWhole(window, status)) return status;
    // The most of the name that fits: line(low) fits or low is 0, line(high) does not.
    const auto line = [&](std::size_t kept) { return before + keptAtEnds(name, kept) + after; };
    std::size_t low = 0, high = name.size();
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        if (StatusShowsWhole(window, line(middle))) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return line(low);
}

}  // namespace

void addStatement(MainWindow& window, const std::u16string& path, const std::string& bytes) {
    Session& session = window.session;
    const Language language = session.language();
    const std::u16string name = fileNameOf(path);
    if (!session.rules().bankStatements) {
        ShowWarning(window.handle, session, text(language, TextId::StatementElsewhere));
        return;
    }
    try {
        // The sample's invoices are no one's: the statement waits for real ones.
        if (session.sample()) throw StatementRefusal{StatementRule::NoInvoices};
        const StatementPayments payments = statementPaymentsFor(session.document(), bytes);
        const TiynRounding rounding = tiynRoundingOf(payments);
        if (rounding.payments > 0 && !roundingAllowed(window, rounding)) return;
        StatementAddition addition =
            addStatementPayments(session.document(), payments, rounding.payments > 0);
        const std::vector<std::u16string> summary = statementSummary(addition, language);
        if (addition.added == 0 || addition.alreadyThere > 0) {
            MessageBoxW(window.handle, Wide(name + u"\n" + joined(summary, u"\n")),
                        Wide(session.profile().windowTitle), MB_OK | MB_ICONINFORMATION);
        }
        if (addition.added == 0) return;
        const int firstAdded =
            static_cast<int>(addition.document.secondary.size() - addition.added);
        std::u16string status =
            statusOf(window, name, statementSummary(addition, language, SummaryForm::Status));
        session.addPayments(std::move(addition.document), std::move(status),
                            session.view() == 1 ? firstAdded : -1);
    } catch (const StatementRefusal& refusal) {
        ShowWarning(window.handle, session, statementRefusalText(refusal, name, language));
    }
}
