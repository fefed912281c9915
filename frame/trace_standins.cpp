// Stand-ins until the strips' cut and the readout's texts are merged; this
// file goes then.
#include "curves/curve_trace.h"
#include "scene/trace_texts.h"

#include <cstdio>

CurveTrace CurveTracing;
TracedStrip TracedStrips[MaxTracedStrips];
int32_t TracedStripCount;

void DescribeTrace(int32_t scene, const float*, char* line, size_t size) {
    if (scene == 0)
        line[0] = 0;
    else
        std::snprintf(line, size, "scene %d traced", int(scene));
}
