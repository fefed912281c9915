/*
 * Turns tokens into steps in postfix order, operands before their operator, as RunSteps takes them
 * from its stack. Each level of precedence is one function that calls the next tighter one, from
 * sums down to single values, and parentheses, function calls and exponents lead back up. They
 * share the EquationParser: its position only moves forward, its steps grow at the end, and its
 * depth limits the recursion. The first error is written where it is found, and false then passes
 * up through every caller, so nothing may be read on after a failure.
 */
#include "equation/equation_parse.h"

#include "equation/equation_steps.h"

#include <cstdio>
#include <cstring>

namespace {

// A name or number as the messages quote it: cut after 24 characters.
struct Quoted {
    // Room for 24 characters, "..." and the terminator: 28 in all.
    char text[32];
};

Quoted Quote(const EquationParser& p, const EquationToken& token) {
    Quoted quoted;
    const char* start = p.text + token.column - 1;
    if (token.length > 24) std::snprintf(quoted.text, sizeof quoted.text, "%.24s...", start);
    else std::snprintf(quoted.text, sizeof quoted.text, "%.*s", int(token.length), start);
    return quoted;
}

const EquationToken& Token(const EquationParser& p) { return p.tokens[p.at]; }
// The position never passes TokenEnd, since it moves only over a token of another kind; no bounds
// check is needed here.
EquationTokenKind Kind(const EquationParser& p) { return p.tokens[p.at].kind; }

// The step of op, or with constant operands (the last operands steps, each
// then a whole operand) the number it gives.
void Emit(EquationParser& p, uint8_t op, int32_t index, int operands) {
    // If the last steps are all numbers, each is a whole operand, since constant parts have
    // already shrunk to one step. "t + 2*3" folds to t 6 +, but "t*2*3" stays t 2 * 3 *, as its
    // second product has a '*' step for its left operand.
    bool constant = operands > 0;
    for (int i = 1; i <= operands; i++) constant = constant && p.steps[p.count - i].op == OpNumber;
    if (!constant) {
        p.steps[p.count++] = {op, index, 0.0};
        return;
    }
    // Two operands at most and the operation itself. Neither u, v nor the letters are read when
    // these run, so zeros and null will do.
    EquationStep folded[3];
    std::memcpy(folded, p.steps + p.count - operands, sizeof(EquationStep) * size_t(operands));
    folded[operands] = {op, index, 0.0};
    const double value = RunSteps(folded, operands + 1, 0.0, 0.0, nullptr);
    p.count -= operands;
    p.steps[p.count++] = {OpNumber, 0, value};
}

// One level more for the '(' or '^' of token: checked before the parser
// recurses into it.
bool Open(EquationParser& p, const EquationToken& token) {
    // The limit bounds the call stack too. Close gives the level back for a '(' and Power for a
    // '^'; after an error it stays taken, as parsing ends there.
    if (p.depth == EquationMaxDepth) {
        SetEquationError(*p.error, token.column, "nested too deeply: at most %d levels", EquationMaxDepth);
        return false;
    }
    p.depth++;
    return true;
}

bool Expression(EquationParser& p, EquationExpression& e);
bool Unary(EquationParser& p, EquationExpression& e);

// The ')' of the '(' at open, which opened a level.
bool Close(EquationParser& p, const EquationToken& open) {
    if (Kind(p) == TokenSemicolon) {
        SetEquationError(*p.error, Token(p).column, "';' at %d inside parentheses (a function's values take ',')",
                         int(Token(p).column));
        return false;
    }
    if (Kind(p) != TokenClose) {
        // The error points at the '(' left open, not at the token found instead.
        SetEquationError(*p.error, open.column, "')' missing for '(' at %d", int(open.column));
        return false;
    }
    p.at++;
    p.depth--;
    return true;
}

// A function's values in parentheses, its name just read.
bool Call(EquationParser& p, EquationExpression& e, const EquationToken& name, const EquationFunction& function) {
    const EquationToken& open = Token(p);
    if (open.kind != TokenOpen) {
        SetEquationError(*p.error, open.column, "'(' missing after %s at %d", function.name, int(open.column));
        return false;
    }
    if (!Open(p, open)) return false;
    p.at++;
    int values = 0;
    // Empty parentheses are let through so that the count below can report them: "sin takes 1
    // value, got 0".
    if (Kind(p) != TokenClose) {
        for (;;) {
            if (!Expression(p, e)) return false;
            values++;
            if (Kind(p) != TokenComma) break;
            p.at++;
        }
    }
    if (!Close(p, open)) return false;
    if (values != function.arity) {
        SetEquationError(*p.error, name.column, "%s takes %d value%s, got %d", function.name, function.arity,
                         function.arity == 1 ? "" : "s", values);
        return false;
    }
    // The values lie on the stack in the order written, so the first one is below the second, as
    // atan2, min, max and mod expect.
    Emit(p, function.op, 0, function.arity);
    return true;
}

bool Name(EquationParser& p, EquationExpression& e) {
    const EquationToken& token = Token(p);
    const char* name = p.text + token.column - 1;
    // Call expects the '(' to be the current token, so the name is passed before the lookups.
    p.at++;
    if (const EquationFunction* function = FindFunction(name, token.length)) return Call(p, e, token, *function);
    double value;
    if (FindConstant(name, token.length, value)) {
        p.steps[p.count++] = {OpNumber, 0, value};
        return true;
    }
    const int letter = FindLetter(name, token.length);
    if (letter >= 0) {
        // A letter stays a step of its own and is never folded: its value is known only when the
        // program runs.
        p.steps[p.count++] = {OpLetter, letter, 0.0};
        // Columns count from 1, so 0 can mean that no letter has been seen.
        if (!e.letterColumn) e.letterColumn = token.column;
        e.letters |= 1u << letter;
        return true;
    }
    const int variable = FindVariable(name, token.length);
    if (variable >= 0) {
        p.steps[p.count++] = {OpU, variable, 0.0};
        if (!e.variableColumn[variable]) e.variableColumn[variable] = token.column;
        return true;
    }
    char hint[64];
    UnknownNameHint(name, token.length, hint, sizeof hint);
    // Without a hint the shorter format leaves the last argument unused, which printf's rules
    // allow.
    SetEquationError(*p.error, token.column, hint[0] ? "unknown name '%s' at %d (%s)" : "unknown name '%s' at %d",
                     Quote(p, token).text, int(token.column), hint);
    return false;
}

bool Primary(EquationParser& p, EquationExpression& e) {
    const EquationToken& token = Token(p);
    switch (token.kind) {
    case TokenNumber:
        p.steps[p.count++] = {OpNumber, 0, token.value};
        p.at++;
        return true;
    case TokenName:
        return Name(p, e);
    case TokenOpen:
        if (!Open(p, token)) return false;
        p.at++;
        return Expression(p, e) && Close(p, token);
    case TokenClose:
        // Inside an open level a ')' only shows that a value is missing, as in "(2+)"; at depth 0
        // it has no '(' at all.
        if (p.depth == 0) {
            SetEquationError(*p.error, token.column, "'(' missing for ')' at %d", int(token.column));
            return false;
        }
        break;
    default:
        break;
    }
    SetEquationError(*p.error, token.column, "a value missing at %d", int(token.column));
    return false;
}

// '^' binds tighter than a leading minus and to the right: -t^2 is -(t^2),
// 2^3^2 is 2^(3^2), 2^-1 is 2^(-1).
bool Power(EquationParser& p, EquationExpression& e) {
    if (!Primary(p, e)) return false;
    if (Kind(p) != TokenPower) return true;
    if (!Open(p, Token(p))) return false;
    p.at++;
    // Unary lets the exponent have a sign and reads any further '^' first: 2^3^2 folds 3^2 to 9,
    // then 2^9 to 512.
    if (!Unary(p, e)) return false;
    p.depth--;
    Emit(p, OpPower, 0, 2);
    return true;
}

// Leading signs, counted rather than recursed into.
bool Unary(EquationParser& p, EquationExpression& e) {
    int minus = 0;
    for (; Kind(p) == TokenPlus || Kind(p) == TokenMinus; p.at++) minus += Kind(p) == TokenMinus;
    if (!Power(p, e)) return false;
    // Negating after Power has finished is what makes -2^2 give -4.
    for (; minus > 0; minus--) Emit(p, OpNegate, 0, 1);
    return true;
}

bool StartsValue(EquationTokenKind kind) { return kind == TokenNumber || kind == TokenName || kind == TokenOpen; }

// '*', '/', and the '*' implied where a number or ')' meets a name, a
// number or '(' (2t, 3sin(t), 2(t+1), (t+1)(t-1)); two names never meet.
bool Term(EquationParser& p, EquationExpression& e) {
    if (!Unary(p, e)) return false;
    for (;;) {
        const EquationTokenKind kind = Kind(p);
        if (kind == TokenTimes || kind == TokenDivide) {
            p.at++;
            if (!Unary(p, e)) return false;
            Emit(p, kind == TokenTimes ? OpMultiply : OpDivide, 0, 2);
            continue;
        }
        if (!StartsValue(kind)) return true;
        // Unary has consumed at least one token by now, so there is one before. Its kind decides:
        // in "sin(t)t" it is ')' and the '*' is implied, in "t(2)" it is a name and an error.
        const EquationToken& before = p.tokens[p.at - 1];
        if (before.kind == TokenName) {
            const EquationToken& after = Token(p);
            SetEquationError(*p.error, after.column, "'*' missing at %d (write %s*%s)", int(after.column),
                             Quote(p, before).text, after.kind == TokenOpen ? "(...)" : Quote(p, after).text);
            return false;
        }
        // An implied '*' ranks with the written ones, left to right: 1/2t is (1/2)*t, and 2t^2 is
        // 2*(t^2).
        if (!Power(p, e)) return false;
        Emit(p, OpMultiply, 0, 2);
    }
}

bool Expression(EquationParser& p, EquationExpression& e) {
    if (!Term(p, e)) return false;
    while (Kind(p) == TokenPlus || Kind(p) == TokenMinus) {
        const EquationTokenKind kind = Kind(p);
        p.at++;
        if (!Term(p, e)) return false;
        // Emitting inside the loop groups to the left: 7-2-1 is 5-1, which is 4.
        Emit(p, kind == TokenPlus ? OpAdd : OpSubtract, 0, 2);
    }
    return true;
}

}  // namespace

// Only the expression is reset. The parser's steps and position carry on, so a second call appends
// its steps after the first. Success does not mean that the tokens are used up: "2)" stops at the
// ')', and the caller has to look at the token there.
int ParseExpression(EquationParser& parser, EquationExpression& expression) {
    expression = EquationExpression{};
    expression.begin = parser.count;
    expression.firstToken = parser.at;
    if (!Expression(parser, expression)) return 0;
    expression.end = parser.count;
    expression.lastToken = parser.at;
    return 1;
}
