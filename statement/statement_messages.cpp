/*
 * Puts the outcome of taking in a statement into the user's language, as UTF-16. A refusal becomes
 * its place followed by the reason its rule selects, with the refusal's detail filled in where the
 * wording has room for it. A finished addition becomes a list of counted parts, left for the
 * caller to join.
 */
#include "statement/statement_messages.h"

#include "codec/text_encoding.h"
#include "document/text_format.h"
#include "text/text_table.h"

namespace {

std::u16string documentText(const DocumentPlace& place, Language language) {
    return format(language, TextId::StatementDocument,
                  {utf8ToUtf16(place.number), utf8ToUtf16(place.date)});
}

std::u16string lineText(std::size_t line, Language language) {
    return format(language, TextId::StatementLine,
                  {formatDecimal(static_cast<std::uint64_t>(line))});
}

std::u16string reasonOf(const StatementRefusal& refusal, Language language) {
    // The detail is what the refusing code attached, such as the amount as written for the Tiyn
    // rule; rules whose wording takes no detail leave it unused.
    const std::u16string detail = utf8ToUtf16(refusal.detail);
    const auto with = [&](TextId id) { return format(language, id, {detail}); };
    // There is no default case, so a compiler can warn when a new StatementRule has no wording
    // here.
    switch (refusal.rule) {
        case StatementRule::NotAStatement:
            return text(language, TextId::StatementNotStatement);
        case StatementRule::UnknownEncoding:
            // Without a detail there is no encoding to name, so a wording of its own is used.
            return refusal.detail.empty() ? text(language, TextId::StatementNoEncoding)
                                          : with(TextId::StatementUnknownEncoding);
        case StatementRule::BadText:
            return text(language, TextId::StatementBadText);
        case StatementRule::CutShort:
            return text(language, TextId::StatementCutShort);
        case StatementRule::BadAmount:
            return with(TextId::StatementBadAmount);
        case StatementRule::NoDirection:
            return text(language, TextId::StatementNoDirection);
        case StatementRule::NoAmount:
            return text(language, TextId::StatementNoAmount);
        case StatementRule::ForeignCurrency:
            return with(TextId::StatementCurrency);
        case StatementRule::NoNumber:
            return text(language, TextId::StatementNoNumber);
        case StatementRule::BadDate:
            return with(TextId::StatementBadDate);
        case StatementRule::DuplicateId: {
            // The place of the other document is optional; when it is absent an empty text fills
            // the second argument, so the format still gets both.
            const std::u16string other = refusal.other
                                             ? lineText(refusal.other->line, language) + u", " +
                                                   documentText(*refusal.other, language)
                                             : std::u16string();
            return format(language, TextId::StatementDuplicateId, {detail, other});
        }
        case StatementRule::Tiyn:
            return with(TextId::StatementTiyn);
        case StatementRule::RoundsToZero:
            return with(TextId::StatementRoundsToZero);
        case StatementRule::AmountOutOfRange:
            return with(TextId::StatementAmountRange);
        case StatementRule::TotalDiffers:
            // An empty detail chooses the wording for the total of all; otherwise the detail is
            // put into the other one.
            return refusal.detail.empty() ? text(language, TextId::StatementTotalOfAll)
                                          : with(TextId::StatementTotal);
        case StatementRule::NoInvoices:
            return text(language, TextId::StatementNoInvoices);
        case StatementRule::TooManyPayments:
            return text(language, TextId::StatementTooManyPayments);
    }
    // Reached only by a value outside the cases above; the message then ends after its place.
    return {};
}

}  // namespace

std::u16string statementRefusalText(const StatementRefusal& refusal, std::u16string_view file,
                                    Language language) {
    std::u16string place(file);
    // Lines count from 1, so 0 means that the refusal belongs to no line and the file name stands
    // without one.
    if (refusal.line > 0) place += u", " + lineText(refusal.line, language);
    if (refusal.document) place += u", " + documentText(*refusal.document, language);
    return place + u"\n" + reasonOf(refusal, language);
}

std::vector<std::u16string> statementSummary(const StatementAddition& addition, Language language,
                                             SummaryForm form) {
    const auto count = [](std::size_t n) { return formatDecimal(static_cast<std::uint64_t>(n)); };
    const bool status = form == SummaryForm::Status;
    // The added count is given even when it is 0, so the list is never empty; it holds one to
    // three parts.
    std::vector<std::u16string> parts{
        format(language, status ? TextId::StatementStatusAdded : TextId::StatementAdded,
               {count(addition.added)})};
    // One payment already there has a sentence of its own, without a number. The status form has
    // no such wording and shows the count 1 like any other; a count of 2 takes the branch below in
    // both forms.
    if (addition.alreadyThere == 1 && !status) {
        parts.push_back(text(language, TextId::StatementAlreadyThereOne));
    } else if (addition.alreadyThere > 0) {
        parts.push_back(format(
            language, status ? TextId::StatementStatusAlreadyThere : TextId::StatementAlreadyThere,
            {count(addition.alreadyThere)}));
    }
    // Here 1 has no special wording: both forms put the number in, and 0 leaves the part out.
    if (addition.passedOver > 0) {
        parts.push_back(format(
            language, status ? TextId::StatementStatusPassedOver : TextId::StatementPassedOver,
            {count(addition.passedOver)}));
    }
    return parts;
}
