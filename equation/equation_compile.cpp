// The text read into its parts (equations and ranges, split at top-level
// commas and semicolons), its form decided by the left side, its variables
// checked against the form, and the programs put together.
#include "equation/equation.h"
#include "equation/equation_names.h"
#include "equation/equation_parse.h"
#include "equation/equation_steps.h"

#include <cmath>
#include <cstring>

namespace {

// How far a range may reach: far enough for any view, near enough that its
// steps stay apart in a double.
constexpr double RangeLimit = 1e6;

// An equation or a range, told apart by the flag; end is filled only for a range.
struct Part {
    EquationExpression left, right;
    EquationExpression end;   // a range's: left = right .. end
    bool range;
};

// Every part has a '=' and a value on either side: three tokens at least.
constexpr int MaxParts = EquationMaxTokens / 3 + 1;

// What the error messages and the variable checks need to know of a form; range is a sample shown
// to the user, not a default.
struct Form {
    const char* name;
    const char* use;
    uint32_t variables;   // bit EquationVariable set: allowed
    const char* range;
};

// Indexed by EquationForm, so the rows must stay in the order of that enum.
const Form Forms[] = {
    {"y = f(x)", "x", 1u << VariableX, "x = -2 .. 2"},
    {"r = f(t)", "t", 1u << VariableT, "t = 0 .. 4*pi"},
    {"x = f(t), y = g(t)", "t", 1u << VariableT, "t = 0 .. pi"},
    {"F(x, y) = G(x, y)", "x and y", 1u << VariableX | 1u << VariableY, "x = -2 .. 2"},
};

// The compiler's memory, process-wide: the page's stack is small.
struct Compiler {
    EquationToken tokens[EquationMaxTokens];
    EquationParser parser;
    Part parts[MaxParts];
    int partCount;
    // Built here first, so that a text that fails halfway leaves the caller's equation untouched.
    Equation equation;
};
// Every compilation overwrites this one instance, so two must not overlap, and whatever a call
// reads has to be reset or refilled by that call.
Compiler compiler;

const EquationToken& First(const EquationExpression& e) { return compiler.tokens[e.firstToken]; }

// Whether e is the one name of a single character.
bool Bare(const EquationExpression& e, char name) {
    // Columns count from 1 and text from 0, hence the column - 1 here and wherever a name is
    // looked up.
    const EquationToken& token = First(e);
    return e.lastToken - e.firstToken == 1 && token.kind == TokenName && token.length == 1 &&
           compiler.parser.text[token.column - 1] == name;
}

// A column of 0 means the variable does not occur, as real columns start at 1.
int Uses(const EquationExpression& e, int variable) { return e.variableColumn[variable] != 0; }

// The message is passed through "%s", so a percent sign in it would be printed as it is. Returning
// false lets a check report and leave in one statement.
bool Fail(EquationError& error, int column, const char* message) {
    SetEquationError(error, column, "%s", message);
    return false;
}

// The parts, up to the end of the text: 0 with error filled in at the first
// that does not read.
bool ReadParts(EquationError& error) {
    EquationParser& p = compiler.parser;
    compiler.partCount = 0;
    for (;;) {
        Part& part = compiler.parts[compiler.partCount++];
        // The array keeps the parts of the previous text; a range flag left over from it would
        // turn an equation into a range.
        part = Part{};
        if (!ParseExpression(p, part.left)) return false;
        const EquationToken* token = &p.tokens[p.at];
        // ParseExpression has stopped at a token it could not use. A ')' there has no opening
        // partner, which gets a clearer message than a missing '='.
        if (token->kind != TokenEquals) {
            if (token->kind == TokenClose) {
                SetEquationError(error, token->column, "'(' missing for ')' at %d", int(token->column));
                return false;
            }
            SetEquationError(error, token->column, "'=' missing at %d", int(token->column));
            return false;
        }
        p.at++;
        if (!ParseExpression(p, part.right)) return false;
        if (p.tokens[p.at].kind == TokenRange) {
            p.at++;
            part.range = true;
            if (!ParseExpression(p, part.end)) return false;
        }
        token = &p.tokens[p.at];
        // The continue belongs to the outer loop and starts the next part; the cases that break
        // have reported an error and reach the return false below. A '..' gets here only as a
        // second one, since the first was taken above.
        switch (token->kind) {
        case TokenComma:
        case TokenSemicolon: p.at++; continue;
        case TokenEnd: return true;
        case TokenClose: SetEquationError(error, token->column, "'(' missing for ')' at %d", int(token->column)); break;
        case TokenEquals: SetEquationError(error, token->column, "a second '=' at %d", int(token->column)); break;
        default: SetEquationError(error, token->column, "a second '..' at %d", int(token->column)); break;
        }
        return false;
    }
}

// The value of a range's end, folded to one number: 0 when it uses a letter
// or a variable.
bool RangeEnd(const EquationExpression& e, double& value, EquationError& error) {
    // The leftmost letter or variable is sought, so that the message points at the first offending
    // name.
    int column = e.letterColumn;
    for (int v = 0; v < EquationVariables; v++)
        if (e.variableColumn[v] && (!column || e.variableColumn[v] < column)) column = e.variableColumn[v];
    if (column) {
        // Only the column is known so far; the token that starts there supplies the length of the
        // name to quote.
        for (int i = e.firstToken; i < e.lastToken; i++) {
            const EquationToken& token = compiler.tokens[i];
            if (token.column == column)
                SetEquationError(error, column, "'%.*s' at %d in a range: its ends are numbers", int(token.length),
                                 compiler.parser.text + column - 1, column);
        }
        return false;
    }
    // Without letters or variables the expression has been folded, so its first step holds the
    // whole value.
    value = compiler.parser.steps[e.begin].value;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::fabs(value) <= RangeLimit))
        return Fail(error, First(e).column, "the range's ends must lie between -1000000 and 1000000");
    return true;
}

// Runs before the form is known, so it looks only at the numbers: both ends must be constants
// within the limit, and equal ends such as 2 .. 2 are refused. ApplyRanges depends on this having
// passed.
bool CheckRanges(EquationError& error) {
    for (int i = 0; i < compiler.partCount; i++) {
        const Part& part = compiler.parts[i];
        if (!part.range) continue;
        double from, to;
        if (!RangeEnd(part.right, from, error) || !RangeEnd(part.end, to, error)) return false;
        if (!(to > from)) return Fail(error, First(part.end).column, "the range's end must be after its start");
    }
    return true;
}

// The order of the tests matters. The pair comes first, as "y = t, x = t^2" also starts with a
// bare y and would otherwise pass for y = f(x). A second part that is a range does not make a
// pair, so "y = x, x = 0 .. 2" is still a function.
EquationForm DecideForm() {
    const Part* parts = compiler.parts;
    if (compiler.partCount > 1 && !parts[1].range &&
        ((Bare(parts[0].left, 'x') && Bare(parts[1].left, 'y')) ||
         (Bare(parts[0].left, 'y') && Bare(parts[1].left, 'x'))))
        return ParametricForm;
    if (Bare(parts[0].left, 'r')) return PolarForm;
    // With y on the right as well, as in y = x*y, the curve is not solved for y and falls through
    // to the implicit form.
    if (Bare(parts[0].left, 'y') && !Uses(parts[0].right, VariableY)) return FunctionForm;
    return ImplicitForm;
}

// The first variable of the expressions that the form does not have.
bool CheckVariables(EquationForm form, const EquationExpression* const* expressions, int count, EquationError& error) {
    // Columns are compared instead of stopping at the first hit, because the expressions may not
    // be in the order typed: for "y = .., x = .." the x side is checked first. In "y = x + t" the
    // t at column 9 is reported.
    int column = 0, variable = 0;
    for (int i = 0; i < count; i++) {
        for (int v = 0; v < EquationVariables; v++) {
            const int at = expressions[i]->variableColumn[v];
            if (at && !(Forms[form].variables >> v & 1u) && (!column || at < column)) {
                column = at;
                variable = v;
            }
        }
    }
    if (!column) return true;
    SetEquationError(error, column, "%c is not a variable of %s: use %s", EquationVariableNames[variable],
                     Forms[form].name, Forms[form].use);
    return false;
}

// Compares the steps one by one, not what they mean algebraically. Values are compared by their
// bytes, so a NaN matches an identical NaN, while 0.0 and -0.0 differ.
bool SameSteps(const EquationExpression& a, const EquationExpression& b) {
    const EquationStep* steps = compiler.parser.steps;
    if (a.end - a.begin != b.end - b.begin) return false;
    for (int i = 0; i < a.end - a.begin; i++) {
        const EquationStep &s = steps[a.begin + i], &t = steps[b.begin + i];
        if (s.op != t.op || s.index != t.index || std::memcmp(&s.value, &t.value, sizeof s.value) != 0) return false;
    }
    return true;
}

// e's steps appended to program, its variables those of the form: x and t
// are u, y is v.
void Append(const EquationExpression& e, EquationProgram& program) {
    // Steps run on a stack, so an expression's steps can be copied as a block and leave one value
    // behind. Appending adds to what program holds; its count must be reset beforehand.
    for (int i = e.begin; i < e.end; i++) {
        EquationStep step = compiler.parser.steps[i];
        // The parser marks every variable as OpU with its number in index; a program knows only
        // the slots u and v. The index of a letter's step is kept, as it selects the letter's
        // value.
        if (step.op == OpU) {
            step.op = step.index == VariableY ? OpV : OpU;
            step.index = 0;
        }
        program.steps[program.count++] = step;
    }
}

// The ranges typed into the equation, each given once and of the form's variables.
bool ApplyRanges(Equation& equation, int firstRange, EquationError& error) {
    bool given[EquationVariables] = {};
    for (int i = firstRange; i < compiler.partCount; i++) {
        const Part& part = compiler.parts[i];
        const EquationToken& name = First(part.left);
        // Only a single name can be a variable; "2*x = 0 .. 1" gives -1 and is refused just below.
        const int variable = part.left.lastToken - part.left.firstToken == 1 && name.kind == TokenName
                                 ? FindVariable(compiler.parser.text + name.column - 1, name.length)
                                 : -1;
        if (variable < 0) {
            SetEquationError(error, name.column, "a range starts with its variable at %d (such as %s)",
                             int(name.column), Forms[equation.form].range);
            return false;
        }
        if (!(Forms[equation.form].variables >> variable & 1u)) {
            SetEquationError(error, name.column, "%c is not a variable of %s: use %s", EquationVariableNames[variable],
                             Forms[equation.form].name, Forms[equation.form].use);
            return false;
        }
        if (given[variable]) {
            SetEquationError(error, name.column, "a second range of %c at %d", EquationVariableNames[variable],
                             int(name.column));
            return false;
        }
        given[variable] = true;
        // The ends can be read straight from their first steps because CheckRanges has already
        // made sure that they are plain numbers.
        const double from = compiler.parser.steps[part.right.begin].value;
        const double to = compiler.parser.steps[part.end.begin].value;
        // x and t share from and to, since no form has both. Only the implicit form lets y get
        // this far, so the others keep 0 and 0 here.
        if (variable == VariableY) {
            equation.yFrom = from;
            equation.yTo = to;
        } else {
            equation.from = from;
            equation.to = to;
        }
    }
    return true;
}

// Settles the form first, since the number of equations, the allowed variables and the default
// ranges all follow from it. The programs are put together only after every expression has passed,
// and typed ranges come last so that they override the defaults.
bool Assemble(Equation& equation, EquationError& error) {
    const Part* parts = compiler.parts;
    if (parts[0].range) return Fail(error, First(parts[0].left).column, "the equation comes before its range");
    equation.form = DecideForm();
    // The parametric form takes up two parts; everything after the equations has to be a range.
    const int equations = equation.form == ParametricForm ? 2 : 1;
    for (int i = equations; i < compiler.partCount; i++) {
        if (!parts[i].range) {
            const int column = First(parts[i].left).column;
            SetEquationError(error, column, "only a range can follow at %d (such as %s)", column,
                             Forms[equation.form].range);
            return false;
        }
    }
    const EquationExpression* checked[2];
    switch (equation.form) {
    case FunctionForm:
    case PolarForm:
        checked[0] = &parts[0].right;
        break;
    case ParametricForm: {
        // checked[0] is x(t) whichever equation was typed first, so that it ends up in
        // equation.first.
        const bool xFirst = Bare(parts[0].left, 'x');
        checked[0] = &parts[xFirst ? 0 : 1].right;
        checked[1] = &parts[xFirst ? 1 : 0].right;
        break;
    }
    case ImplicitForm:
        // x = f(t) alone is a parametric curve that has lost its y.
        if (Bare(parts[0].left, 'x') && Uses(parts[0].right, VariableT) && !Uses(parts[0].right, VariableX) &&
            !Uses(parts[0].right, VariableY))
            return Fail(error, compiler.tokens[parts[0].right.lastToken].column,
                        "y = g(t) missing: write x = f(t), y = g(t)");
        checked[0] = &parts[0].left;
        checked[1] = &parts[0].right;
        break;
    }
    // The implicit form has one equation but two expressions to check, hence the added 1; for y =
    // f(x) and r = f(t) the second entry is unset and not read.
    if (!CheckVariables(equation.form, checked, equations + (equation.form == ImplicitForm), error)) return false;
    if (equation.form == ImplicitForm) {
        const EquationExpression &left = parts[0].left, &right = parts[0].right;
        // t was refused above, so what is left here uses letters and numbers only. "a = 2" looks
        // like an attempt to set a letter and gets a message of its own.
        if (!Uses(left, VariableX) && !Uses(left, VariableY) && !Uses(right, VariableX) && !Uses(right, VariableY)) {
            const EquationToken& name = First(left);
            const bool letter = left.lastToken - left.firstToken == 1 && name.kind == TokenName &&
                                FindLetter(compiler.parser.text + name.column - 1, name.length) >= 0;
            return Fail(error, 0, letter ? "no x or y: a letter's value is set in explore mode" : "no x or y: nothing to draw");
        }
        // F - G would be 0 at every point, leaving no curve to draw.
        if (SameSteps(left, right)) return Fail(error, 0, "both sides are the same: it holds everywhere");
    }

    // The equation is reused between calls, so the counts and the letters must be cleared before
    // anything is added.
    equation.first.count = 0;
    equation.second.count = 0;
    equation.letters = 0;
    for (int i = 0; i < equations + (equation.form == ImplicitForm); i++) equation.letters |= checked[i]->letters;
    Append(*checked[0], equation.first);
    if (equation.form == ParametricForm) Append(*checked[1], equation.second);
    if (equation.form == ImplicitForm) {
        Append(*checked[1], equation.first);
        // After both sides have run, the stack holds F below G, and this last step leaves F - G.
        // "x^2 + y^2 = 4" becomes the steps of x^2 + y^2, then 4, then the subtraction.
        equation.first.steps[equation.first.count++] = {OpSubtract, 0, 0.0};
    }
    // Curves in t run over a full turn by default, the others over x from -4 to 4.
    const bool angle = equation.form == PolarForm || equation.form == ParametricForm;
    equation.from = angle ? 0.0 : -4.0;
    equation.to = angle ? 2 * 3.141592653589793 : 4.0;
    equation.yFrom = equation.form == ImplicitForm ? -3.0 : 0.0;
    equation.yTo = equation.form == ImplicitForm ? 3.0 : 0.0;
    return ApplyRanges(equation, equations, error);
}

}  // namespace

int CompileEquation(const char* text, Equation& equation, EquationError& error) {
    // Counting stops one past the limit, at 201, so an overlong text is recognised without being
    // scanned to its end.
    int length = 0;
    while (length <= EquationMaxText && text[length]) length++;
    if (length > EquationMaxText) {
        SetEquationError(error, EquationMaxText + 1, "too long: at most %d characters", EquationMaxText);
        return 0;
    }
    if (!TokenizeEquation(text, length, compiler.tokens, error)) return 0;
    if (compiler.tokens[0].kind == TokenEnd) {
        SetEquationError(error, 0, "empty: type an equation such as y = x^2");
        return 0;
    }
    // The parser borrows the caller's text and writes its steps into shared memory; setting count
    // to 0 starts them afresh.
    EquationParser& p = compiler.parser;
    p.text = text;
    p.tokens = compiler.tokens;
    p.at = 0;
    p.depth = 0;
    p.count = 0;
    p.error = &error;
    Equation& compiled = compiler.equation;
    // Each stage relies on the one before it and runs only if that succeeded; the one that fails
    // has filled in error.
    if (!ReadParts(error) || !CheckRanges(error) || !Assemble(compiled, error)) return 0;
    std::memcpy(compiled.text, text, size_t(length));
    compiled.text[length] = 0;
    // The caller's equation is written only now. As text has been copied by then, it may even be
    // the text held in that same equation.
    equation = compiled;
    return 1;
}
