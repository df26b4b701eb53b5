#pragma once
// The invoice numbers a payer wrote in a payment's purpose. A token is a
// longest run of the ID rule's characters. Tokens named by an invoice word
// (счет..., сч., сч-ф, шот..., invoice, inv, and №, N, No, # unless they
// follow a contract word), and those continuing a list after them, count;
// when no invoice word names one, every token counts. A token inside a
// date, an amount or a percentage never counts.
#include <string>
#include <string_view>
#include <vector>

struct PurposeReading {
    std::vector<std::string> tokens;  // the tokens that count, in order
    bool named = false;               // whether an invoice word named them
};

PurposeReading readPurpose(std::string_view purpose);
// The same into reading, whose tokens keep their room: one reading taking
// purpose after purpose allocates nothing once it has room for their tokens.
void readPurpose(std::string_view purpose, PurposeReading& reading);
