/*
 * Parses an infix arithmetic expression into a blank-separated postfix text and then evaluates
 * that text on a value stack. setExpression resets the state and runs ConvertToPostfix. That
 * function first re-tokenizes the input so that a blank follows every token and separator, and
 * then parses the result by recursive descent into postfix. Evaluate later scans the postfix with
 * the same tokenizer. All three scans share the scanner state, so Separators must be set before
 * each SetTokenString, and any failure in parsing or evaluation yields no value.
 */
#include "expression/evaluator.h"

#include "platform/number.h"

#include <cmath>
#include <cstdint>

namespace {

// These are the separators of the first scan only; the later scans clear them and split on
// whitespace alone.
const QString separatorsOfInfix = QStringLiteral("*/+-%^()");

bool isFunction(const QString& token)
{
    return token == u"cos" || token == u"sin" || token == u"tan" || token == u"atn" || token == u"exp"
        || token == u"log";
}

bool isOperator(const QString& token)
{
    // Only a single character counts as an operator, so longer tokens such as "-5" or "-cos" are
    // operands.
    return token.size() == 1 && QStringLiteral("+-*/%^").contains(token.front());
}

// "1e", "2,5e", ",5e": a number whose exponent's sign comes next.
bool mantissaBeforeSign(const QString& buffer)
{
    // The last character must be 'e', and everything before it must be digits with at most one ','
    // or '.' and at least one digit. So "1e" is accepted, while "e" and ",e" are not.
    const qsizetype length = buffer.size();
    if (length < 2 || buffer.back() != u'e')
        return false;
    bool digits = false, separator = false;
    for (qsizetype i = 0; i < length - 1; ++i) {
        const QChar c = buffer.at(i);
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if ((c == u',' || c == u'.') && !separator)
            separator = true;
        else
            return false;
    }
    return digits;
}

std::optional<double> finite(double value)
{
    // An infinity or NaN from any operation makes the whole evaluation fail.
    if (!platform::Finite(value))
        return std::nullopt;
    return value;
}

// Both operands rounded half to even to 32-bit integers; the remainder keeps A's sign.
std::optional<double> remainder(double a, double b)
{
    // Example: 7.5 % 2 rounds to 8 % 2 = 0, and -7 % 2 gives -1. Operands outside the 32-bit range
    // or a zero divisor give no value.
    const double ra = std::nearbyint(a), rb = std::nearbyint(b);
    const auto fits = [](double x) { return x >= -2147483648.0 && x <= 2147483647.0; };
    if (!fits(ra) || !fits(rb) || rb == 0)
        return std::nullopt;
    return double(std::int64_t(ra) % std::int64_t(rb));
}

std::optional<double> binary(QChar op, double a, double b)
{
    switch (op.unicode()) {
    case u'+':
        return finite(a + b);
    case u'-':
        return finite(a - b);
    case u'*':
        return finite(a * b);
    case u'/':
        // Division by zero gives no value, whatever the numerator.
        if (b == 0)
            return std::nullopt;
        return finite(a / b);
    case u'^':
        return finite(std::pow(a, b));
    case u'%':
        return remainder(a, b);
    }
    return std::nullopt;
}

std::optional<double> function(const QString& name, double x)
{
    if (name == u"cos")
        return finite(std::cos(x));
    if (name == u"sin")
        return finite(std::sin(x));
    if (name == u"tan")
        return finite(std::tan(x));
    if (name == u"atn")
        return finite(std::atan(x));
    if (name == u"exp")
        return finite(std::exp(x));
    // Only "log" reaches this point, because the caller passes only names accepted by isFunction.
    // The log of zero or of a negative number gives no value.
    if (x <= 0) // log
        return std::nullopt;
    return finite(std::log(x));
}

} // namespace

void Calc::setExpression(const QString& text)
{
    expression = text;
    postfix.clear();
    // The malformed flag and the depth are reset so that nothing carries over from an earlier
    // expression.
    malformed = false;
    depth = 0;
    ConvertToPostfix();
}

void Calc::SetTokenString(const QString& text)
{
    ScanText = text;
    ScanPosition = 0;
    ScanLength = text.size();
}

int Calc::CharType() const
{
    // The result is a category code: 1 for a separator, 0 for whitespace and 2 for part of a
    // token.
    if (Separators.contains(CurrentChar)) {
        // The sign of an exponent belongs to its number: 1E-05 stays one token.
        if ((CurrentChar == u'-' || CurrentChar == u'+') && ScanState == ВСлове
            && ScanPosition + 1 < ScanLength && ScanText.at(ScanPosition + 1).isDigit()
            && mantissaBeforeSign(TokenBuffer))
            return 2;
        return 1;
    }
    if (WhiteSpace.contains(CurrentChar))
        return 0;
    return 2;
}

bool Calc::GetNextToken(QString& token, QString& delimiter)
{
    // Each call starts a new token and skips leading blanks. A separator ends the token and comes
    // back in delimiter together with it. A blank after a token ends it only when the next
    // character that is not a blank arrives. Example: "12 +" gives token "12" with delimiter "+".
    TokenBuffer.clear();
    delimiter.clear();
    ScanState = ПередСловом;
    // The call returns false only when the text is already used up at its start. A call that finds
    // only trailing blanks returns true with an empty token, which every caller skips.
    if (ScanPosition >= ScanLength) {
        token.clear();
        return false;
    }
    bool goOn = true;
    while (ScanPosition < ScanLength && goOn) {
        CurrentChar = ScanText.at(ScanPosition);
        switch (CharType()) {
        case 1:
            goOn = HandleSeparator(delimiter);
            break;
        case 0:
            goOn = HandleWhiteSpace();
            break;
        default:
            goOn = HandleToken();
            break;
        }
    }
    token = TokenBuffer;
    return true;
}

bool Calc::HandleSeparator(QString& delimiter)
{
    // The separator is consumed and ends the token, even when the buffer is still empty.
    ++ScanPosition;
    delimiter = CurrentChar;
    return false;
}

bool Calc::HandleToken()
{
    // Not advancing leaves this character for the next call.
    if (ScanState == ПослеСлова)
        return false; // the character begins the next token
    ScanState = ВСлове;
    // Tokens are lower-cased, so "COS", "PI" and "1E5" match the lower-case names.
    TokenBuffer += CurrentChar.toLower();
    ++ScanPosition;
    return true;
}

bool Calc::HandleWhiteSpace()
{
    if (ScanState == ВСлове)
        ScanState = ПослеСлова;
    ++ScanPosition;
    return true;
}

void Calc::ConvertToPostfix()
{
    // Pass 1: every token and every separator stands alone, followed by one blank.
    Separators = separatorsOfInfix;
    SetTokenString(expression);
    // Example: "2*(3+1)" becomes "2 * ( 3 + 1 ) ". An exponent such as "1e-5" stays whole thanks
    // to CharType.
    QString spaced;
    spaced.reserve(expression.size() * 2 + 1);
    QString token, delimiter;
    while (GetNextToken(token, delimiter)) {
        if (!token.isEmpty())
            spaced += token + u' ';
        if (!delimiter.isEmpty())
            spaced += delimiter + u' ';
    }

    // Pass 2: parse the spaced text; whatever is left over makes the input malformed.
    Separators.clear();
    // With no separators set, the spaced text splits on blanks only, so each item of the first
    // scan comes back unchanged.
    SetTokenString(spaced);
    postfix.reserve(spaced.size() + 16);
    // Advance loads the first token into CurrentToken before the descent starts.
    Advance();
    ParseExpression();
    if (!malformed && !CurrentToken.isEmpty())
        Fail(); // "2 3", "2(3)", "2+3)"
}

void Calc::Advance()
{
    // At the end of the text the current token becomes empty, and every parser level treats that
    // as the end of input.
    if (!GetNextToken(CurrentToken, CurrentDelimiter)) {
        CurrentToken.clear();
        CurrentDelimiter.clear();
    }
}

void Calc::Append(const QString& item)
{
    postfix += item;
    postfix += u' ';
}

void Calc::ParseExpression()
{
    ParseTerm();
    // A loop rather than recursion makes + and - group to the left: 5-3-1 becomes 5 3 - 1 -, which
    // is (5-3)-1.
    while (!malformed && (CurrentToken == u"-" || CurrentToken == u"+")) {
        const QString op = CurrentToken;
        Advance();
        ParseTerm();
        Append(op);
    }
}

void Calc::ParseTerm()
{
    ParsePower();
    // The same holds for *, / and %: 8/4/2 becomes 8 4 / 2 /, which gives 1.
    while (!malformed && (CurrentToken == u"/" || CurrentToken == u"*" || CurrentToken == u"%")) {
        const QString op = CurrentToken;
        Advance();
        ParsePower();
        Append(op);
    }
}

// "^" binds tighter than "*" and groups to the right: a^b^c is a^(b^c), so the operands are
// written in order and the operators after the last one. A loop, not recursion: a long
// chain of powers must not deepen the native stack.
void Calc::ParsePower()
{
    ParseFactor();
    int powers = 0;
    while (!malformed && CurrentToken == u"^") {
        Advance();
        ParseFactor();
        ++powers;
    }
    // Example: 2^3^2 writes 2 3 2 ^ ^, which evaluates as 2^9 = 512.
    for (int i = 0; i < powers && !malformed; ++i)
        Append(QStringLiteral("^"));
}

void Calc::ParseFactor()
{
    if (malformed)
        return;
    bool negate = false;
    // A unary sign belongs to the factor that follows it, so -2^2 writes "-2 2 ^" and gives 4.
    // Only one sign is allowed: "--2" fails, because the second "-" is an operator where an
    // operand is expected.
    if (CurrentToken == u"+" || CurrentToken == u"-") {
        negate = CurrentToken == u"-";
        Advance();
    }

    if (CurrentToken == u"(") {
        // depth counts the open parentheses and function calls, and going past
        // НаибольшаяВложенность fails instead of recursing further.
        if (++depth > НаибольшаяВложенность)
            return Fail();
        Advance();
        ParseExpression();
        if (malformed)
            return;
        if (CurrentToken == u")")
            Advance();
        else if (!CurrentToken.isEmpty())
            return Fail(); // "(2 3)"; a ")" missing at the very end is closed for the user
        --depth;
        // A negated group is multiplied by -1 after its own postfix: -(2+3) becomes 2 3 + -1 *.
        if (negate) {
            Append(QStringLiteral("-1"));
            Append(QStringLiteral("*"));
        }
        return;
    }

    if (isFunction(CurrentToken)) {
        if (++depth > НаибольшаяВложенность)
            return Fail();
        const QString name = CurrentToken;
        Advance();
        // A function takes one factor, not a whole expression, so sin 2^2 becomes 2 sin 2 ^, which
        // is (sin 2)^2.
        ParseFactor();
        if (malformed)
            return;
        --depth;
        // A negated call is written as "-name", which Evaluate strips off and applies after the
        // call.
        Append(negate ? u'-' + name : name);
        return;
    }

    // An operand is missing: the end of the text, an operator or a stray ")".
    if (CurrentToken.isEmpty() || isOperator(CurrentToken) || CurrentToken == u")")
        return Fail();
    // The operand text is not checked here, because Evaluate resolves names and numbers. A unary
    // minus becomes part of the token: -5 is written "-5".
    Append(negate ? u'-' + CurrentToken : CurrentToken);
    Advance();
}

bool Calc::PopResult(double& value)
{
    // An empty stack means there are too few operands, which Evaluate turns into no value.
    if (ValueStack.empty())
        return false;
    value = ValueStack.back();
    ValueStack.pop_back();
    return true;
}

std::optional<double> Calc::Evaluate()
{
    if (malformed)
        return std::nullopt;
    Separators.clear();
    // The postfix items are separated by blanks, so whitespace alone splits them.
    SetTokenString(postfix);
    ValueStack.clear();
    QString token, delimiter;
    while (GetNextToken(token, delimiter)) {
        if (token.isEmpty())
            continue;
        if (isOperator(token)) {
            double a, b;
            // b is popped first because it was pushed last: "8 2 -" gives 8 - 2 = 6.
            if (!PopResult(b) || !PopResult(a))
                return std::nullopt;
            const auto value = binary(token.front(), a, b);
            if (!value)
                return std::nullopt;
            PushResult(*value);
            continue;
        }
        // A leading '-' on an item that is not an operator marks a negation from the parser. It is
        // stripped before the name or number is looked up, so "-pi" gives -Пи.
        const bool negate = token.front() == u'-';
        if (negate)
            token.remove(0, 1);
        double value;
        if (isFunction(token)) {
            double argument;
            if (!PopResult(argument))
                return std::nullopt;
            const auto result = function(token, argument);
            if (!result)
                return std::nullopt;
            value = *result;
        } else if (token == u"pi") {
            value = Пи;
        } else if (token == u"e") {
            value = ЧислоЕ;
        } else if (const auto number = platform::TryN(token)) {
            value = *number;
        } else {
            return std::nullopt;
        }
        PushResult(negate ? -value : value);
    }
    double result;
    // Exactly one value must remain, since anything left over would be an unused operand.
    if (!PopResult(result) || !ValueStack.empty())
        return std::nullopt;
    return result;
}
