// The engine of the line calculator: a tokenizer, a recursive-descent parser that writes the
// expression as postfix text, and a stack machine that computes that text. No widget here:
// Evaluate returns the value or a failure, and the expression window decides what to show.
#pragma once

#include "tool_window/guarded.h"

#include <QString>
#include <optional>
#include <vector>

class Calc {
public:
    // Deeper nesting of groups and function calls is a failure, never a stack overflow.
    static constexpr int НаибольшаяВложенность = 1000;
    static constexpr double Пи = kit::Пи;
    static constexpr double ЧислоЕ = 2.71828182845905;

    QString Expression() const { return expression; }
    // Stores the infix text and converts it to postfix at once.
    void setExpression(const QString& text);
    QString Postfix() const { return postfix; }
    // The value of the expression; nullopt for malformed input, a token that is no number,
    // a division by zero, an overflow or a result that is no real number.
    std::optional<double> Evaluate();

private:
    enum ScanStates { ПередСловом = 0, ВСлове = 1, ПослеСлова = 2 };

    void SetTokenString(const QString& text);
    int CharType() const;
    bool GetNextToken(QString& token, QString& delimiter);
    bool HandleSeparator(QString& delimiter);
    bool HandleToken();
    bool HandleWhiteSpace();

    void ConvertToPostfix();
    void Advance();
    void ParseExpression();
    void ParseTerm();
    void ParsePower();
    void ParseFactor();
    void Append(const QString& item);
    void Fail() { malformed = true; }

    void PushResult(double value) { ValueStack.push_back(value); }
    bool PopResult(double& value);

    QString expression;
    QString postfix;
    QString CurrentToken;
    QString CurrentDelimiter;
    QString WhiteSpace = QStringLiteral(" ");
    QString Separators;
    int ScanState = ПередСловом;
    QChar CurrentChar;
    QString TokenBuffer;
    qsizetype ScanLength = 0;
    qsizetype ScanPosition = 0; // 0-based
    QString ScanText;
    std::vector<double> ValueStack;
    int depth = 0;
    bool malformed = false;
};
