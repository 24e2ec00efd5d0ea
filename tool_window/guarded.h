// Guarded arithmetic of the tool windows: every step that could give an infinity, an undefined
// number or a meaningless angle (a division by zero, the root or logarithm of a negative
// number, an arc sine beyond ±1, atan(x/0)) raises platform::НеЧисло instead, which the
// compute runner (tool_window/compute.h) turns into the window's message. π is defined here once.
#pragma once

namespace kit {

// The program's π and 2π: the 15-digit literals every window computes with.
inline constexpr double Пи = 3.14159265358979;
inline constexpr double ДваПи = 6.28318530717958;

// x itself when it is a finite number; otherwise raises НеЧисло.
double Проверено(double x);

double Делить(double делимое, double делитель); // делитель 0 fails
double Корень(double x); // x < 0 fails
double Квадрат(double x);
double Степень(double основание, double показатель); // no finite real result fails
double Логарифм(double x); // natural; x ≤ 0 fails
double Логарифм10(double x); // x ≤ 0 fails

// Arc functions in radians.
double Арксинус(double x); // |x| > 1 fails
double Арккосинус(double x); // |x| > 1 fails
// atan(числитель / знаменатель): a знаменатель of 0 fails rather than giving ±90°.
double Арктангенс(double числитель, double знаменатель);

// Degrees and radians with the program's π.
double ВГрадусы(double радианы);
double ВРадианы(double градусы);

} // namespace kit
