// The letters of the grades, one table for the results screen and the history alike.
#pragma once

#include <cstdint>

// The letter of grade 1 (E) to 5 (A); '\0' for no grade.
constexpr char GradeLetter(std::int32_t grade) {
    constexpr char kLetters[] = "EDCBA";
    return grade >= 1 && grade <= 5 ? kLetters[grade - 1] : '\0';
}
