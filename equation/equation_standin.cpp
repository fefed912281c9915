// A stand-in for the equation library while its own parser and math
// functions are written elsewhere: a small recursive-descent compiler into
// the flat program, a stack machine to run it, and the math functions
// forwarding to the C library. Enough for the drawing's tests and dump.
#include "equation/equation.h"
#include "equation/equation_math.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

double EquationSin(double x) { return std::sin(x); }
double EquationCos(double x) { return std::cos(x); }
double EquationTan(double x) { return std::tan(x); }
double EquationAsin(double x) { return std::asin(x); }
double EquationAcos(double x) { return std::acos(x); }
double EquationAtan(double x) { return std::atan(x); }
double EquationAtan2(double y, double x) { return std::atan2(y, x); }
double EquationSinh(double x) { return std::sinh(x); }
double EquationCosh(double x) { return std::cosh(x); }
double EquationTanh(double x) { return std::tanh(x); }
double EquationExp(double x) { return std::exp(x); }
double EquationLn(double x) { return std::log(x); }
double EquationLog10(double x) { return std::log10(x); }
double EquationCbrt(double x) { return std::cbrt(x); }
double EquationPow(double x, double y) { return std::pow(x, y); }

namespace {

enum Op : uint8_t { OpConst, OpU, OpV, OpLetter, OpAdd, OpSub, OpMul, OpDiv, OpPow, OpNeg, OpCall1, OpCall2 };

double Abs(double x) { return std::fabs(x); }
double Sign(double x) { return x > 0.0 ? 1.0 : x < 0.0 ? -1.0 : x; }
double Floor(double x) { return std::floor(x); }
double Ceil(double x) { return std::ceil(x); }
double Sqrt(double x) { return std::sqrt(x); }
double Min(double a, double b) { return a < b ? a : b; }
double Max(double a, double b) { return a > b ? a : b; }
double Mod(double a, double b) { return std::fmod(a, b); }

struct Function {
    const char* name;
    double (*one)(double);
    double (*two)(double, double);
};

const Function Functions[] = {
    {"sin", EquationSin, nullptr},     {"cos", EquationCos, nullptr},   {"tan", EquationTan, nullptr},
    {"asin", EquationAsin, nullptr},   {"acos", EquationAcos, nullptr}, {"atan", EquationAtan, nullptr},
    {"sinh", EquationSinh, nullptr},   {"cosh", EquationCosh, nullptr}, {"tanh", EquationTanh, nullptr},
    {"exp", EquationExp, nullptr},     {"ln", EquationLn, nullptr},     {"log", EquationLog10, nullptr},
    {"sqrt", Sqrt, nullptr},           {"cbrt", EquationCbrt, nullptr}, {"abs", Abs, nullptr},
    {"sign", Sign, nullptr},           {"floor", Floor, nullptr},       {"ceil", Ceil, nullptr},
    {"atan2", nullptr, EquationAtan2}, {"min", nullptr, Min},           {"max", nullptr, Max},
    {"mod", nullptr, Mod},
};
const int FunctionCount = sizeof Functions / sizeof Functions[0];
const char LetterNames[EquationLetters] = {'a', 'b', 'c', 'd', 'k', 'm'};

struct Parser {
    const char* text;
    int at, end;
    const char* u;  // the names of the variables, or null
    const char* v;
    EquationProgram* program;
    uint32_t letters;
    int depth;
    const char* error;
};

void Skip(Parser& p) {
    while (p.at < p.end && p.text[p.at] == ' ') p.at++;
}

void Put(Parser& p, uint8_t op, int32_t index = 0, double value = 0.0) {
    if (p.program->count >= EquationMaxSteps) {
        p.error = "too many steps";
        return;
    }
    p.program->steps[p.program->count++] = {op, index, value};
}

bool Starts(Parser& p) {
    Skip(p);
    if (p.at >= p.end) return false;
    const char c = p.text[p.at];
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '(';
}

void Expression(Parser& p);

void Primary(Parser& p) {
    Skip(p);
    if (p.at >= p.end) {
        p.error = "a value missing";
        return;
    }
    const char c = p.text[p.at];
    if (c == '(') {
        p.at++;
        Expression(p);
        Skip(p);
        if (p.at >= p.end || p.text[p.at] != ')') {
            p.error = "')' missing";
            return;
        }
        p.at++;
        return;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
        char number[64];
        int n = 0;
        while (p.at < p.end && n < 63 &&
               (std::isdigit(static_cast<unsigned char>(p.text[p.at])) || p.text[p.at] == '.'))
            number[n++] = p.text[p.at++];
        if (p.at + 1 < p.end && p.text[p.at] == 'e' &&
            (std::isdigit(static_cast<unsigned char>(p.text[p.at + 1])) ||
             ((p.text[p.at + 1] == '-' || p.text[p.at + 1] == '+') && p.at + 2 < p.end &&
              std::isdigit(static_cast<unsigned char>(p.text[p.at + 2]))))) {
            number[n++] = p.text[p.at++];
            number[n++] = p.text[p.at++];
            while (p.at < p.end && n < 63 && std::isdigit(static_cast<unsigned char>(p.text[p.at])))
                number[n++] = p.text[p.at++];
        }
        number[n] = 0;
        const double value = std::strtod(number, nullptr);
        if (!std::isfinite(value)) p.error = "number too large";
        Put(p, OpConst, 0, value);
        return;
    }
    if (!std::isalpha(static_cast<unsigned char>(c))) {
        p.error = "unexpected character";
        return;
    }
    char name[16];
    int n = 0;
    while (p.at < p.end && std::isalnum(static_cast<unsigned char>(p.text[p.at])) && n < 15)
        name[n++] = p.text[p.at++];
    name[n] = 0;
    for (int f = 0; f < FunctionCount; f++) {
        if (std::strcmp(name, Functions[f].name) != 0) continue;
        Skip(p);
        if (p.at >= p.end || p.text[p.at] != '(') {
            p.error = "'(' missing after a function";
            return;
        }
        p.at++;
        Expression(p);
        Skip(p);
        if (Functions[f].two) {
            if (p.at >= p.end || p.text[p.at] != ',') {
                p.error = "two values wanted";
                return;
            }
            p.at++;
            Expression(p);
            Skip(p);
        }
        if (p.at >= p.end || p.text[p.at] != ')') {
            p.error = "')' missing";
            return;
        }
        p.at++;
        Put(p, Functions[f].two ? OpCall2 : OpCall1, f);
        return;
    }
    if (std::strcmp(name, "pi") == 0) return Put(p, OpConst, 0, 3.14159265358979323846);
    if (std::strcmp(name, "e") == 0) return Put(p, OpConst, 0, 2.71828182845904523536);
    if (p.u && std::strcmp(name, p.u) == 0) return Put(p, OpU);
    if (p.v && std::strcmp(name, p.v) == 0) return Put(p, OpV);
    for (int l = 0; l < EquationLetters; l++)
        if (name[0] == LetterNames[l] && name[1] == 0) {
            p.letters |= 1u << l;
            return Put(p, OpLetter, l);
        }
    p.error = "unknown name";
}

void Unary(Parser& p);

void Power(Parser& p) {
    Primary(p);
    Skip(p);
    if (!p.error && p.at < p.end && p.text[p.at] == '^') {
        p.at++;
        Unary(p);
        Put(p, OpPow);
    }
}

void Unary(Parser& p) {
    Skip(p);
    if (++p.depth > EquationMaxDepth) {
        p.error = "nested too deeply";
        return;
    }
    if (p.at < p.end && (p.text[p.at] == '-' || p.text[p.at] == '+')) {
        const bool minus = p.text[p.at++] == '-';
        Unary(p);
        if (minus) Put(p, OpNeg);
    } else {
        Power(p);
    }
    p.depth--;
}

void Term(Parser& p) {
    Unary(p);
    while (!p.error) {
        Skip(p);
        if (p.at < p.end && (p.text[p.at] == '*' || p.text[p.at] == '/')) {
            const bool times = p.text[p.at++] == '*';
            Unary(p);
            Put(p, times ? OpMul : OpDiv);
        } else if (Starts(p)) {
            Power(p);
            Put(p, OpMul);
        } else {
            return;
        }
    }
}

void Expression(Parser& p) {
    if (++p.depth > EquationMaxDepth) {
        p.error = "nested too deeply";
        return;
    }
    Term(p);
    while (!p.error) {
        Skip(p);
        if (p.at >= p.end || (p.text[p.at] != '+' && p.text[p.at] != '-')) break;
        const bool plus = p.text[p.at++] == '+';
        Term(p);
        Put(p, plus ? OpAdd : OpSub);
    }
    p.depth--;
}

// The text from..end compiled onto program; null or the error.
const char* Compile(const char* text, int from, int end, const char* u, const char* v, EquationProgram& program,
                    uint32_t& letters) {
    Parser p = {text, from, end, u, v, &program, 0, 0, nullptr};
    Expression(p);
    Skip(p);
    if (!p.error && p.at < end) p.error = "unexpected text";
    letters |= p.letters;
    return p.error;
}

struct Part {
    int from, equals, end;  // equals: the '=' or -1
    int range;              // the ".." or -1
};

bool NameIs(const char* text, const Part& part, const char* name) {
    int a = part.from, b = part.equals;
    while (a < b && text[a] == ' ') a++;
    while (b > a && text[b - 1] == ' ') b--;
    return static_cast<int>(std::strlen(name)) == b - a && std::strncmp(text + a, name, b - a) == 0;
}

bool Uses(const char* text, int from, int end, char name) {
    for (int i = from; i < end; i++)
        if (text[i] == name && (i == from || !std::isalpha(static_cast<unsigned char>(text[i - 1]))) &&
            (i + 1 == end || !std::isalpha(static_cast<unsigned char>(text[i + 1]))))
            return true;
    return false;
}

double Constant(const char* text, int from, int end, const char*& error) {
    static EquationProgram program;
    program.count = 0;
    uint32_t letters = 0;
    error = Compile(text, from, end, nullptr, nullptr, program, letters);
    if (!error && letters) error = "a range of numbers only";
    return error ? 0.0 : RunEquation(program, 0.0, 0.0, nullptr);
}

}  // namespace

int CompileEquation(const char* text, Equation& equation, EquationError& error) {
    static Equation made;
    made = Equation{};
    auto fail = [&error](const char* message) {
        error.column = 0;
        std::snprintf(error.message, sizeof error.message, "%s", message);
        return 0;
    };
    const int length = static_cast<int>(std::strlen(text));
    if (length > EquationMaxText) return fail("too long: at most 200 characters");
    Part parts[4];
    int count = 0, depth = 0, from = 0;
    for (int i = 0; i <= length; i++) {
        const char c = i < length ? text[i] : ',';
        if (c == '(') depth++;
        if (c == ')') depth--;
        if (depth == 0 && (c == ',' || c == ';')) {
            if (count == 4) return fail("too many parts");
            Part part = {from, -1, i, -1};
            for (int k = from; k < i; k++) {
                if (text[k] == '=' && part.equals < 0) part.equals = k;
                if (text[k] == '.' && k + 1 < i && text[k + 1] == '.') part.range = k;
            }
            if (part.equals < 0) return fail("'=' missing");
            parts[count++] = part;
            from = i + 1;
        }
    }
    const Part* curve[2];
    int curves = 0;
    const char* failed = nullptr;
    for (int k = 0; k < count; k++)
        if (parts[k].range < 0) {
            if (curves == 2) return fail("too many equations");
            curve[curves++] = &parts[k];
        }
    if (curves == 0) return fail("no equation");
    made.letters = 0;
    if (curves == 2 && NameIs(text, *curve[0], "x") && NameIs(text, *curve[1], "y")) {
        made.form = ParametricForm;
        failed = Compile(text, curve[0]->equals + 1, curve[0]->end, "t", nullptr, made.first, made.letters);
        if (!failed)
            failed = Compile(text, curve[1]->equals + 1, curve[1]->end, "t", nullptr, made.second, made.letters);
        made.from = 0.0, made.to = 2.0 * 3.14159265358979323846;
    } else if (curves == 2) {
        return fail("two equations: x = f(t), y = g(t)");
    } else if (NameIs(text, *curve[0], "y") && !Uses(text, curve[0]->equals + 1, curve[0]->end, 'y')) {
        made.form = FunctionForm;
        failed = Compile(text, curve[0]->equals + 1, curve[0]->end, "x", nullptr, made.first, made.letters);
        made.from = -4.0, made.to = 4.0;
    } else if (NameIs(text, *curve[0], "r")) {
        made.form = PolarForm;
        failed = Compile(text, curve[0]->equals + 1, curve[0]->end, "t", nullptr, made.first, made.letters);
        made.from = 0.0, made.to = 2.0 * 3.14159265358979323846;
    } else {
        made.form = ImplicitForm;
        failed = Compile(text, curve[0]->from, curve[0]->equals, "x", "y", made.first, made.letters);
        if (!failed)
            failed = Compile(text, curve[0]->equals + 1, curve[0]->end, "x", "y", made.first, made.letters);
        if (!failed && made.first.count < EquationMaxSteps) made.first.steps[made.first.count++] = {OpSub, 0, 0.0};
        made.from = -4.0, made.to = 4.0, made.yFrom = -3.0, made.yTo = 3.0;
    }
    if (failed) return fail(failed);
    for (int k = 0; k < count; k++) {
        const Part& part = parts[k];
        if (part.range < 0) continue;
        const double low = Constant(text, part.equals + 1, part.range, failed);
        if (failed) return fail(failed);
        const double high = Constant(text, part.range + 2, part.end, failed);
        if (failed) return fail(failed);
        if (!(high > low)) return fail("the range's end must be after its start");
        if (made.form == ImplicitForm && NameIs(text, part, "y"))
            made.yFrom = low, made.yTo = high;
        else
            made.from = low, made.to = high;
    }
    std::snprintf(made.text, sizeof made.text, "%s", text);
    equation = made;
    return 1;
}

double RunEquation(const EquationProgram& program, double u, double v, const double* letters) {
    double stack[EquationMaxSteps];
    int top = 0;
    for (int i = 0; i < program.count; i++) {
        const EquationStep& s = program.steps[i];
        switch (s.op) {
        case OpConst: stack[top++] = s.value; break;
        case OpU: stack[top++] = u; break;
        case OpV: stack[top++] = v; break;
        case OpLetter: stack[top++] = letters[s.index]; break;
        case OpNeg: stack[top - 1] = -stack[top - 1]; break;
        case OpCall1: stack[top - 1] = Functions[s.index].one(stack[top - 1]); break;
        case OpCall2: top--, stack[top - 1] = Functions[s.index].two(stack[top - 1], stack[top]); break;
        case OpAdd: top--, stack[top - 1] = stack[top - 1] + stack[top]; break;
        case OpSub: top--, stack[top - 1] = stack[top - 1] - stack[top]; break;
        case OpMul: top--, stack[top - 1] = stack[top - 1] * stack[top]; break;
        case OpDiv: top--, stack[top - 1] = stack[top - 1] / stack[top]; break;
        case OpPow: top--, stack[top - 1] = EquationPow(stack[top - 1], stack[top]); break;
        }
    }
    return top ? stack[top - 1] : 0.0;
}
