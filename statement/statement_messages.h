#pragma once
// A refused statement in the user's words: the file, the line and the
// document (its number and date), then the reason on a line of its own.
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "statement/statement_addition.h"
#include "statement/statement_refusal.h"

std::u16string statementRefusalText(const StatementRefusal& refusal, std::u16string_view file,
                                    Language language);

// Sentences for a message, or the status line's shorter counts, which a
// comma joins (the first capitalised).
enum class SummaryForm { Sentences, Status };

// What a statement brought: the payments added, then, where there are any,
// those already in the document and the documents passed over.
std::vector<std::u16string> statementSummary(const StatementAddition& addition, Language language,
                                             SummaryForm form = SummaryForm::Sentences);
