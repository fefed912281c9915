// The typed equation's whole way in: the text through the tokenizer, the
// parser and the compiler, and the programs run over the range. Against a
// plain tree-walking evaluator written here from the language's rules (its
// own reading of the text, strtod for the numbers, no folding): every value
// the same double, bit for bit (NaN equal to NaN). A refusal leaves the
// equation as it was and says where; the panel's text with the values put in
// reads back as the same curve.
#include "equation/equation.h"
#include "equation/equation_math.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- The reference: a tree of the text, read by its own rules ----

struct Node {
    char kind;          // 'n' number, 'u' 'v' variables, 'l' letter, '~' negate, an operator, 'f' function
    double value;
    // Place in the letter values handed to Walk, 0 to 5 for a, b, c, d, k, m; it is read for 'l'
    // nodes and left at 0 in the others.
    int letter;
    std::string function;
    // Indexes into the vector that holds this node. They stay good when that vector grows or is
    // copied, but must be shifted when nodes move into another tree, as Compare does.
    std::vector<int> children;
};

// Recursive descent over one expression: Expression calls Term, then come Unary, Power and
// Primary, from the loosest binding to the tightest. A method reads from `at`, moves it past what
// it took and returns the index of the node it built. Syntax errors are not handled: Compare runs
// it on text that CompileEquation has already accepted.
struct Reader {
    std::string text;
    size_t at = 0;
    std::vector<Node> nodes;
    bool implicit = false;  // y is v

    void Spaces() {
        while (at < text.size() && text[at] == ' ') at++;
    }
    // Steps over spaces as a side effect, so an `at++` after it takes the character it returned. 0
    // stands for the end of the text.
    char Peek() {
        Spaces();
        return at < text.size() ? text[at] : 0;
    }
    int Add(Node node) {
        nodes.push_back(node);
        return int(nodes.size()) - 1;
    }
    int Op(char kind, std::vector<int> children) { return Add({kind, 0, 0, "", children}); }

    static bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // Whether a factor follows with no operator before it, as in 2x or 3(x + 1). A sign does not
    // count, so 2 -x stays a subtraction.
    bool StartsValue() {
        const char c = Peek();
        return Digit(c) || (c == '.' && at + 1 < text.size() && Digit(text[at + 1])) || Letter(c) || c == '(';
    }

    int Number() {
        const size_t start = at;
        while (at < text.size() && Digit(text[at])) at++;
        // A dot followed by another dot belongs to a range: in 0..5 the number ends after the 0.
        if (at < text.size() && text[at] == '.' && !(at + 1 < text.size() && text[at + 1] == '.')) {
            at++;
            while (at < text.size() && Digit(text[at])) at++;
        }
        // An e is an exponent just when digits follow it, with or without a sign. 2e3 is 2000, but
        // in 2e+x the e stays unread and the text becomes 2 times e, plus x.
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            size_t digit = at + 1;
            if (digit < text.size() && (text[digit] == '+' || text[digit] == '-')) digit++;
            if (digit < text.size() && Digit(text[digit])) {
                at = digit;
                while (at < text.size() && Digit(text[at])) at++;
            }
        }
        return Add({'n', std::strtod(text.substr(start, at - start).c_str(), nullptr), 0, "", {}});
    }

    int Primary() {
        const char c = Peek();
        if (c == '(') {
            at++;
            const int inside = Expression();
            Peek();
            at++;  // ')'
            return inside;
        }
        if (!Letter(c)) return Number();
        const size_t start = at;
        while (at < text.size() && (Letter(text[at]) || Digit(text[at]))) at++;
        // The whole run of letters and digits is one name, so ax is not a times x, while 2x is
        // still two factors because Number stops at the x.
        const std::string name = text.substr(start, at - start);
        if (name == "pi") return Add({'n', 3.141592653589793, 0, "", {}});
        if (name == "e") return Add({'n', 2.718281828459045, 0, "", {}});
        if (name == "x" || name == "t") return Add({'u', 0, 0, "", {}});
        // Outside an implicit equation y is the running variable, just as x and t are.
        if (name == "y") return Add({implicit ? 'v' : 'u', 0, 0, "", {}});
        const char* letters = "abcdkm";
        // The position in this string is the index into the letter values, so k gives 4 and m
        // gives 5; the order has to match the arrays passed to RunEquation.
        if (name.size() == 1 && std::strchr(letters, name[0]))
            return Add({'l', 0, int(std::strchr(letters, name[0]) - letters), "", {}});
        Node call{'f', 0, 0, name, {}};
        Peek();
        at++;  // '('
        if (Peek() != ')') {
            for (;;) {
                call.children.push_back(Expression());
                if (Peek() != ',') break;
                at++;
            }
        }
        Peek();
        at++;  // ')'
        return Add(call);
    }

    // The exponent is read by Unary, which comes back here for a further '^'. That allows 2^-x and
    // groups powers from the right: 2^3^2 is 2^9 = 512, not 8^2 = 64.
    int Power() {
        const int base = Primary();
        if (Peek() != '^') return base;
        at++;
        return Op('^', {base, Unary()});
    }

    // The sign covers a whole power, so -x^2 is -(x^2). A plus leaves no node behind.
    int Unary() {
        const char c = Peek();
        if (c == '-' || c == '+') {
            at++;
            const int operand = Unary();
            return c == '-' ? Op('~', {operand}) : operand;
        }
        return Power();
    }

    // '*', '/' and a missing operator share one level and group from the left: 1/2x is (1/2)*x,
    // not 1/(2x).
    int Term() {
        int left = Unary();
        for (;;) {
            const char c = Peek();
            if (c == '*' || c == '/') {
                at++;
                left = Op(c, {left, Unary()});
            } else if (StartsValue()) {
                left = Op('*', {left, Power()});
            } else {
                return left;
            }
        }
    }

    // Groups from the left, so 1 - 2 - 3 is -4. It ends at the first character that cannot
    // continue the sum and leaves it to the caller.
    int Expression() {
        int left = Term();
        for (char c = Peek(); c == '+' || c == '-'; c = Peek()) {
            at++;
            left = Op(c, {left, Term()});
        }
        return left;
    }
};

// A NaN on either side comes through by a + b. Operands that compare equal give b, which decides
// the sign of a zero: Min(0, -0) is -0, Min(-0, 0) is 0. Same tells these apart, so the form of
// the comparison counts, here and in Max.
double Min(double a, double b) { return a != a || b != b ? a + b : a < b ? a : b; }
double Max(double a, double b) { return a != a || b != b ? a + b : a > b ? a : b; }
// The remainder takes the sign of b: Mod(-1, 3) turns fmod's -1 into 2, and Mod(1, -3) turns 1
// into -2. A zero is left as fmod gives it.
double Mod(double a, double b) {
    const double r = std::fmod(a, b);
    return r != 0 && (r < 0) != (b < 0) ? r + b : r;
}
// A zero keeps its sign and a NaN passes through, since both fail the two comparisons.
double Sign(double a) { return a > 0 ? 1.0 : a < 0 ? -1.0 : a; }

double Walk(const std::vector<Node>& nodes, int i, double u, double v, const double* letters) {
    const Node& n = nodes[size_t(i)];
    auto at = [&](size_t k) { return Walk(nodes, n.children[k], u, v, letters); };
    switch (n.kind) {
    case 'n': return n.value;
    case 'u': return u;
    case 'v': return v;
    case 'l': return letters[n.letter];
    case '~': return -at(0);
    case '+': return at(0) + at(1);
    case '-': return at(0) - at(1);
    case '*': return at(0) * at(1);
    case '/': return at(0) / at(1);
    // Powers, like the functions below with the Equation prefix, come from equation_math.h and not
    // from the standard library: Same allows no difference in the last bit, so another rounding
    // would count as a failure.
    case '^': return EquationPow(at(0), at(1));
    default: break;
    }
    const std::string& f = n.function;
    if (f == "atan2") return EquationAtan2(at(0), at(1));
    if (f == "min") return Min(at(0), at(1));
    if (f == "max") return Max(at(0), at(1));
    if (f == "mod") return Mod(at(0), at(1));
    const double a = at(0);
    if (f == "sin") return EquationSin(a);
    if (f == "cos") return EquationCos(a);
    if (f == "tan") return EquationTan(a);
    if (f == "asin") return EquationAsin(a);
    if (f == "acos") return EquationAcos(a);
    if (f == "atan") return EquationAtan(a);
    if (f == "sinh") return EquationSinh(a);
    if (f == "cosh") return EquationCosh(a);
    if (f == "tanh") return EquationTanh(a);
    if (f == "exp") return EquationExp(a);
    if (f == "ln") return EquationLn(a);
    if (f == "log") return EquationLog10(a);
    if (f == "sqrt") return std::sqrt(a);
    if (f == "cbrt") return EquationCbrt(a);
    if (f == "abs") return std::fabs(a);
    if (f == "sign") return Sign(a);
    if (f == "floor") return std::floor(a);
    if (f == "ceil") return std::ceil(a);
    // A function the compiler accepts but this list lacks ends the run here, so a new one has to
    // be added to Walk as well.
    std::fprintf(stderr, "the reference does not know %s\n", f.c_str());
    std::abort();
}

// The parts at top-level commas and semicolons, each cut at its '=' and '..'.
struct Part {
    // x = -2..5 is cut into "x ", " -2" and "5". An empty `end` marks a part without a range.
    std::string left, right, end;
};

std::vector<Part> Parts(const std::string& text) {
    std::vector<Part> parts;
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (char c : text) {
        // Counting brackets keeps the comma of atan2(y, x) inside its piece.
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth == 0 && (c == ',' || c == ';')) pieces.emplace_back();
        else pieces.back() += c;
    }
    for (const std::string& piece : pieces) {
        Part part;
        const size_t equals = piece.find('=');
        part.left = piece.substr(0, equals);
        // Without an '=' find gives npos, and npos + 1 wraps to 0: `left` and `right` then both
        // hold the whole piece, so a bare expression can still be read from `right`.
        part.right = piece.substr(equals + 1);
        const size_t range = part.right.find("..");
        if (range != std::string::npos) {
            part.end = part.right.substr(range + 2);
            part.right = part.right.substr(0, range);
        }
        parts.push_back(part);
    }
    return parts;
}

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// The reference's tree of an expression's text, and its root.
struct Tree {
    Reader reader;
    int root;
};

Tree Read(const std::string& text, bool implicit) {
    Tree tree;
    tree.reader.text = text;
    tree.reader.implicit = implicit;
    tree.root = tree.reader.Expression();
    // Leftover text means the compiler accepted something these rules read differently, so it ends
    // the run.
    if (Trimmed(text.substr(tree.reader.at)) != "") {
        std::fprintf(stderr, "the reference read '%s' only up to %zu\n", text.c_str(), tree.reader.at);
        std::abort();
    }
    return tree;
}

double Value(const Tree& tree, double u, double v, const double* letters) {
    return Walk(tree.reader.nodes, tree.root, u, v, letters);
}

// Bytes are compared, so 0 and -0 differ, while two NaNs match whatever their bits.
void Same(double program, double reference, const char* what, const std::string& text, double u, double v) {
    if (std::memcmp(&program, &reference, sizeof program) == 0 || (program != program && reference != reference))
        return;
    std::fprintf(stderr, "%s of '%s' at (%.17g, %.17g): program %.17g, reference %.17g\n", what, text.c_str(), u, v,
                 program, reference);
    std::abort();
}

const double LetterSets[2][EquationLetters] = {{1.5, -2, 0.5, 3, -0.25, 7}, {20, -20, 0.1, -0.1, 19.9, -7.5}};
// The negative values also show whether the written text keeps its grouping: a^2 at a = -1.5 is
// 2.25, but -1.5^2 reads as -2.25.
const float WriteLetters[EquationLetters] = {-1.5f, 2.25f, -0.75f, 3, -2, 0.5f};

// The equation's programs, over its range, against trees of the text.
void Compare(const Equation& e, const std::string& text, const Equation* other = nullptr,
             const double* otherLetters = nullptr) {
    const std::vector<Part> parts = Parts(text);
    const bool implicit = e.form == ImplicitForm;
    Tree first, second;
    switch (e.form) {
    case FunctionForm:
    case PolarForm:
        first = Read(parts[0].right, false);
        break;
    case ParametricForm: {
        // The two parts may come in either order; e.first is compared with x's tree and e.second
        // with the other.
        const bool xFirst = Trimmed(parts[0].left) == "x";
        first = Read(parts[xFirst ? 0 : 1].right, false);
        second = Read(parts[xFirst ? 1 : 0].right, false);
        break;
    }
    case ImplicitForm: {
        first = Read(parts[0].left, true);
        const Tree right = Read(parts[0].right, true);
        // F - G: the right side's nodes after the left's.
        const int offset = int(first.reader.nodes.size());
        for (Node node : right.reader.nodes) {
            // With 5 nodes on the left, child 0 of a right-hand node becomes 5.
            for (int& child : node.children) child += offset;
            first.reader.nodes.push_back(node);
        }
        first.root = first.reader.Op('-', {first.root, right.root + offset});
        break;
    }
    }
    // The ranges, read as the reference reads them.
    for (const Part& part : parts) {
        if (part.end.empty()) continue;
        const double noLetters[EquationLetters] = {};
        const double from = Value(Read(part.right, false), 0, 0, noLetters);
        const double to = Value(Read(part.end, false), 0, 0, noLetters);
        const bool y = Trimmed(part.left) == "y";
        Same(y ? e.yFrom : e.from, from, "range start", text, 0, 0);
        Same(y ? e.yTo : e.to, to, "range end", text, 0, 0);
    }
    for (const double* letters : {LetterSets[0], LetterSets[1]}) {
        // 33 points, and for an implicit equation 9 values of v at each, 297 in all per letter
        // set. The other forms run j = 0 alone, where v is yFrom.
        for (int i = 0; i <= 32; i++) {
            const double u = e.from + (e.to - e.from) * i / 32;
            for (int j = 0; j <= (implicit ? 8 : 0); j++) {
                const double v = e.yFrom + (e.yTo - e.yFrom) * j / 8;
                Same(RunEquation(e.first, u, v, letters), Value(first, u, v, letters), "first", text, u, v);
                if (e.form == ParametricForm)
                    Same(RunEquation(e.second, u, v, letters), Value(second, u, v, letters), "second", text, u, v);
                // Here `e` is the equation read back, which has no letters left, so otherLetters
                // matter to `other` alone.
                if (other) {
                    Same(RunEquation(other->first, u, v, otherLetters), RunEquation(e.first, u, v, otherLetters),
                         "read back", text, u, v);
                    Same(RunEquation(other->second, u, v, otherLetters), RunEquation(e.second, u, v, otherLetters),
                         "read back", text, u, v);
                }
            }
        }
    }
}

Equation equation, before, back;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 400) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // CompileEquation gets a C string and would stop at a zero byte, while the reference would
    // read on.
    if (text.find('\0') != std::string::npos) return 0;
    if (before.text[0] == 0) {
        EquationError error;
        if (!CompileEquation("r = 1 + cos(t)", before, error)) std::abort();
    }
    // Copying the bytes brings any padding along, which the memcmp after a refusal relies on.
    std::memcpy(&equation, &before, sizeof equation);
    EquationError error{};
    if (!CompileEquation(text.c_str(), equation, error)) {
        if (std::memcmp(&equation, &before, sizeof equation) != 0 || error.message[0] == 0 || error.column < 0 ||
            error.column > int(size) + 1) {
            std::fprintf(stderr, "a refusal of '%s' changed the equation or says nothing: %d %s\n", text.c_str(),
                         error.column, error.message);
            std::abort();
        }
        return 0;
    }
    Compare(equation, text);
    // The panel's text at values a float and a double hold alike: the same
    // curve. Its two sides may then fold into the same steps (3*a*0 with a
    // number for a), which the compiler refuses as it would have typed.
    char written[1024];
    WriteEquationWithValues(equation, WriteLetters, written, sizeof written);
    // A number can take more room than the letter it replaces, so the written text may be too long
    // for the compiler although the typed one was not.
    if (std::strlen(written) <= size_t(EquationMaxText)) {
        const int read = CompileEquation(written, back, error);
        // Matched by its wording: when the compiler's message changes, this line has to follow, or
        // a permitted refusal aborts the run.
        if (!read && std::strcmp(error.message, "both sides are the same: it holds everywhere") == 0) return 0;
        if (!read || back.letters != 0 || back.form != equation.form) {
            std::fprintf(stderr, "'%s' written as '%s' does not read back: %s\n", text.c_str(), written,
                         error.message);
            std::abort();
        }
        double letters[EquationLetters];
        for (int i = 0; i < EquationLetters; i++) letters[i] = WriteLetters[i];
        // Checks two things in one call: `back` against a fresh tree of the written text, and
        // `back` against the original programs at the same letter values.
        Compare(back, written, &equation, letters);
    }
    return 0;
}
