#pragma once
// The text forms of an ionic charge: the display form ("", "+", "-", "2+", "3-") that the student
// sees and enters, and the signed form ("0", "1", "-1", "2", "-3"), the decimal of the charge.
// Every function works on a NUL-terminated text held in a field of `size` bytes and never writes
// past it.

#include "chem/limits.h"

#include <cstddef>

// Rewrites a charge text in place into the display form.
void ChargeToDisplay(char* s, std::size_t size = FieldSize);
// The signed integer charge of a charge text in either form ("2+", "-2" and "2-" give ±2, "+" gives
// 1, "-" gives -1, "" gives 0): the leading decimal number with its sign, made negative by a "-"
// right after its digits. Held to the range of an int.
int ChargeFromText(const char* s);
// Rewrites a negative charge text in place into the signed form ("2-" gives "-2"); other texts stay.
void ChargeToSigned(char* s, std::size_t size = FieldSize);
// Writes the decimal of a charge into a field, held to what the field can show.
void WriteChargeDecimal(char* field, long long charge, std::size_t size = FieldSize);
