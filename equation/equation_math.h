// The functions an equation may call, written here from the mathematics so
// that the Linux, Windows and browser builds give the same double for every
// argument (their C libraries differ in the last bit of most of these).
// Each is within an ulp of the true value.
#pragma once

double EquationSin(double x);
double EquationCos(double x);
// Both, the same doubles as the two above, for less than they cost.
void EquationSinCos(double x, double* sine, double* cosine);
double EquationTan(double x);
double EquationAsin(double x);
double EquationAcos(double x);
double EquationAtan(double x);
double EquationAtan2(double y, double x);
double EquationSinh(double x);
double EquationCosh(double x);
double EquationTanh(double x);
double EquationExp(double x);
double EquationLn(double x);
double EquationLog10(double x);
double EquationCbrt(double x);
double EquationPow(double x, double y);
