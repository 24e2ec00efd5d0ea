// The word tables of the number and money words: the words of each digit place with their
// own blanks, the orders above the units, the four currencies and the joining texts.
#pragma once

namespace conversions {

// Noun forms after a last digit 1, after 2 to 4, and after 0, 5 to 9 or 10 to 19.
struct Формы {
    const char16_t* ф1;
    const char16_t* ф2;
    const char16_t* ф5;
};

struct Разряд {
    Формы формы;
    int род;
};

struct Валюта {
    Формы главная;
    int родГлавной;
    Формы сотые;
    int родСотых;
};

extern const char16_t* const Сотни[10];
extern const char16_t* const Десятки[10];
extern const char16_t* const Надцать[10];
extern const char16_t* const Единичные[10][3];
extern const Разряд Разряды[4];
// Roubles, dollars, euros, marks.
extern const Валюта Валюты[4];
extern const char16_t* const Ноль;
extern const char16_t* const Много;
extern const char16_t* const МинусЧисла;
extern const char16_t* const МинусСуммы;
extern const char16_t* const Стык;

} // namespace conversions
