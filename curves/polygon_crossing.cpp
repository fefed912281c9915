// A sweep left to right: the segments sorted by their left end, each tried
// only against those that start before it ends. Exact signs of the
// orientations, so collinear overlaps (a curve run out and back) count.
#include "curves/polygon_crossing.h"

#include <algorithm>

namespace {

constexpr int32_t MaxPoints = 40000;
const double* X;
const double* Y;
int32_t Order[MaxPoints];

int32_t Next(int32_t i, int32_t n) { return i + 1 == n ? 0 : i + 1; }

double Orientation(int32_t a, int32_t b, int32_t c) {
    return (X[b] - X[a]) * (Y[c] - Y[a]) - (Y[b] - Y[a]) * (X[c] - X[a]);
}

int Sign(double v) { return (v > 0.0) - (v < 0.0); }

// p, collinear with a and b, lies between them.
bool Within(int32_t a, int32_t b, int32_t p) {
    return std::min(X[a], X[b]) <= X[p] && X[p] <= std::max(X[a], X[b]) && std::min(Y[a], Y[b]) <= Y[p] &&
           Y[p] <= std::max(Y[a], Y[b]);
}

// Segments i and j, from a point to the next, meet; adjacent ones only where
// they fold back along each other.
bool Meet(int32_t i, int32_t j, int32_t n) {
    const int32_t a = i, b = Next(i, n), c = j, d = Next(j, n);
    if (b == c || d == a) {
        const int32_t shared = b == c ? b : a, p = b == c ? a : b, q = b == c ? d : c;
        return Orientation(p, shared, q) == 0.0 &&
               (X[p] - X[shared]) * (X[q] - X[shared]) + (Y[p] - Y[shared]) * (Y[q] - Y[shared]) > 0.0;
    }
    const int o1 = Sign(Orientation(a, b, c)), o2 = Sign(Orientation(a, b, d));
    const int o3 = Sign(Orientation(c, d, a)), o4 = Sign(Orientation(c, d, b));
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && Within(a, b, c)) || (o2 == 0 && Within(a, b, d)) || (o3 == 0 && Within(c, d, a)) ||
           (o4 == 0 && Within(c, d, b));
}

double Low(int32_t i, int32_t n) { return std::min(X[i], X[Next(i, n)]); }
double High(int32_t i, int32_t n) { return std::max(X[i], X[Next(i, n)]); }

bool Before(int32_t a, int32_t b, int32_t n) {
    const double la = Low(a, n), lb = Low(b, n);
    return la < lb || (la == lb && a < b);
}

// Heapsort of Order by the segments' left ends: small, and no heap memory.
void SiftDown(int32_t root, int32_t count, int32_t n) {
    for (;;) {
        int32_t child = 2 * root + 1;
        if (child >= count) return;
        if (child + 1 < count && Before(Order[child], Order[child + 1], n)) child++;
        if (!Before(Order[root], Order[child], n)) return;
        std::swap(Order[root], Order[child]);
        root = child;
    }
}

void SortByLeftEnd(int32_t n) {
    for (int32_t i = n / 2 - 1; i >= 0; i--) SiftDown(i, n, n);
    for (int32_t end = n - 1; end > 0; end--) {
        std::swap(Order[0], Order[end]);
        SiftDown(0, end, n);
    }
}

}  // namespace

bool ClosedPolygonIsSimple(const double* x, const double* y, int32_t n) {
    if (n < 3 || n > MaxPoints) return false;
    X = x;
    Y = y;
    for (int32_t i = 0; i < n; i++) Order[i] = i;
    SortByLeftEnd(n);
    for (int32_t k = 0; k < n; k++) {
        const int32_t i = Order[k];
        const double high = High(i, n);
        for (int32_t l = k + 1; l < n && Low(Order[l], n) <= high; l++)
            if (Meet(i, Order[l], n)) return false;
    }
    return true;
}
