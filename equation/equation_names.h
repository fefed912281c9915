// The names of the language: its functions, constants, letters and
// variables, and the hint an unknown name gets.
#pragma once

#include <cstdint>

struct EquationFunction {
    const char* name;
    uint8_t op;    // EquationOp
    int arity;     // 1 or 2
};

// The variables as the parser sees them; the form decides which are allowed.
enum EquationVariable : int32_t { VariableX, VariableY, VariableT, VariableR, EquationVariables };

extern const EquationFunction EquationFunctions[];
extern const int EquationFunctionCount;
extern const char EquationLetterNames[];     // "abcdkm", in the order of EquationLetter
extern const char EquationVariableNames[];   // "xytr", in the order of EquationVariable

// The function, letter (EquationLetter) or variable (EquationVariable) of
// the length characters at name: null or -1 when it is none.
const EquationFunction* FindFunction(const char* name, int length);
int FindLetter(const char* name, int length);
int FindVariable(const char* name, int length);
// Whether the name is pi or e; its value in value.
int FindConstant(const char* name, int length, double& value);

// A hint for an unknown name, written into hint (empty when there is none):
// "write a*b" for letters run together, "write sin(x)" for a function run
// into its value, "did you mean sin?" for a slip of one character or of case.
void UnknownNameHint(const char* name, int length, char* hint, int size);
