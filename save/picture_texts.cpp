// A picture's texts, once for all its writers: the PNG's chunks, the SVG's
// title and description, the animated PNG's chunks.
#include "save/picture_texts.h"

#include <cstdio>
#include <cstring>

// Gathers a record's texts in two forms: separate name-and-value chunks, and one line of
// description joined with "; ". SummariseExplore fills the summary first, since both forms draw on
// it; the trace comes last in each and is added even without a summary. With neither, there are no
// chunks, and title and description are null.
void BuildPictureTexts(const FrameRecord& record, const char* trace, PictureTexts& texts) {
    texts.summarised = SummariseExplore(record, texts.summary);
    // A null trace becomes the empty string, which counts below as no trace; one too long is cut
    // to the buffer.
    std::snprintf(texts.trace, sizeof texts.trace, "%s", trace ? trace : "");
    const ExploreSummary& summary = texts.summary;
    texts.chunkCount = 0;
    int used = 0;
    texts.describing[0] = 0;
    if (texts.summarised) {
        texts.chunks[texts.chunkCount++] = PngText{"Title", summary.title};
        texts.chunks[texts.chunkCount++] = PngText{"Scene", summary.scene};
        if (summary.equation) texts.chunks[texts.chunkCount++] = PngText{"Equation", summary.equation};
        for (int32_t i = 0; i < summary.count; i++)
            texts.chunks[texts.chunkCount++] = PngText{summary.names[i], summary.values[i]};
        // snprintf returns the length the whole text needs, even when cut: scene "7" gives 7,
        // where the next part starts. Once used reaches the buffer's size, the later parts are
        // skipped, as the remaining size would wrap round.
        used = std::snprintf(texts.describing, sizeof texts.describing, "scene %s", summary.scene);
        if (summary.equation && used > 0 && size_t(used) < sizeof texts.describing)
            used += std::snprintf(texts.describing + used, sizeof texts.describing - size_t(used),
                                  "; equation: %s", summary.equation);
        for (int32_t i = 0; i < summary.count && used > 0 && size_t(used) < sizeof texts.describing; i++)
            used += std::snprintf(texts.describing + used, sizeof texts.describing - size_t(used), "; %s = %s",
                                  summary.names[i], summary.values[i]);
    }
    if (texts.trace[0]) {
        texts.chunks[texts.chunkCount++] = PngText{"Trace", texts.trace};
        // Zero is allowed here: without a summary the trace opens the description, with no "; "
        // before it.
        if (used >= 0 && size_t(used) < sizeof texts.describing)
            std::snprintf(texts.describing + used, sizeof texts.describing - size_t(used), "%strace: %s",
                          used ? "; " : "", texts.trace);
    }
    texts.title = texts.summarised ? summary.title : nullptr;
    // Points into texts itself, so it is valid only as long as texts is.
    texts.description = texts.summarised || texts.trace[0] ? texts.describing : nullptr;
}
