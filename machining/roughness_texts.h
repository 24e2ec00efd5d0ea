// The fixed texts of the roughness sheet (Форма27), keyed by the control that shows them, and
// its six direction types with the numbers of their stored pattern and sign pictures.
#pragma once

#include <QString>
#include <span>

namespace machining {

struct ТекстШероховатости {
    const char16_t* элемент; // objectName of the control
    const char16_t* текст;
};

struct НаправлениеНеровностей {
    const char16_t* тип; // the item of Комбо1
    int узор; // n of Изображение<n>, the pattern
    int знак; // n of Изображение<n>, the sign
};

std::span<const ТекстШероховатости> ТекстыШероховатости();
std::span<const НаправлениеНеровностей> НаправленияНеровностей();
QString ТекстШероховатостиДля(const QString& элемент);

} // namespace machining
