// Display lists: glNewList(GL_COMPILE) records the calls that follow instead
// of running them; glCallLists replays them through the same functions.
#include "gs_state.h"

#include <algorithm>

// GL's own limit on nested glCallList, so that a list calling itself ends.
static const int MaxCallDepth = 64;
// Names above this are looked up in the lists themselves.
static const unsigned MaxPackedName = 65535;

// The list of that name, or where it would go.
static GsList* Place(GsState* state, unsigned name) {
    return std::lower_bound(state->lists.begin(), state->lists.end(), name,
                            [](const GsList& list, unsigned wanted) { return list.name < wanted; });
}

int GsRecordCall(GsState* state, GsOpCode code, float a0, float a1, float a2, float a3) {
    state->compiled.push_back(GsOp{code, {a0, a1, a2, a3}});
    return 1;
}

unsigned GsGenLists(GsState* state, int range) {
    if (range <= 0) return 0;
    // The first run of `range` unused names above the last one in use; names
    // freed below it are not reused, which GL allows.
    unsigned base = state->lists.empty() ? 1u : state->lists.back().name + 1u;
    if (base == 0 || base + unsigned(range) - 1u < base) return 0;  // names used up
    for (unsigned name = base; name < base + unsigned(range); name++) state->lists.push_back(GsList{name, {}});
    state->listsPacked = 0;
    return base;
}

void GsNewList(GsState* state, unsigned list) {
    if (list == 0 || state->compilingList) return;  // GL_INVALID_VALUE, GL_INVALID_OPERATION
    state->compilingList = list;
    state->compiled.clear();
}

void GsEndList(GsState* state) {
    if (!state->compilingList) return;
    auto list = Place(state, state->compilingList);
    if (list == state->lists.end() || list->name != state->compilingList)
        list = state->lists.insert(list, GsList{state->compilingList, {}});
    list->ops.swap(state->compiled);
    state->compiled.clear();
    state->compilingList = 0;
    state->listsPacked = 0;
}

void GsDeleteLists(GsState* state, unsigned list, int range) {
    if (range <= 0) return;
    const unsigned last = list + unsigned(range) - 1u;  // may wrap past the largest name
    auto after = [state](unsigned name) { return name == ~0u ? state->lists.end() : Place(state, name + 1u); };
    if (last < list) {  // list .. the largest name, then the smallest .. last
        state->lists.erase(Place(state, list), state->lists.end());
        state->lists.erase(state->lists.begin(), after(last));
    } else {
        state->lists.erase(Place(state, list), after(last));
    }
    state->listsPacked = 0;
}

void GsListBase(GsState* state, unsigned base) { state->listBase = base; }

static void Run(GsState* state, const GsOp& op) {
    const float* a = op.a;
    switch (op.code) {
    case GS_OP_BEGIN: GsBegin(state, int(a[0])); break;
    case GS_OP_END: GsEnd(state); break;
    case GS_OP_VERTEX: GsVertex3(state, a[0], a[1], a[2]); break;
    case GS_OP_COLOR: GsColor(state, a[0], a[1], a[2]); break;
    case GS_OP_TEXCOORD: GsTexCoord(state, a[0], a[1]); break;
    case GS_OP_TRANSLATE: GsTranslate(state, a[0], a[1], a[2]); break;
    case GS_OP_ROTATE: GsRotate(state, a[0], a[1], a[2], a[3]); break;
    case GS_OP_PUSH: GsPushMatrix(state); break;
    case GS_OP_POP: GsPopMatrix(state); break;
    case GS_OP_LOAD_IDENTITY: GsLoadIdentity(state); break;
    case GS_OP_MATRIX_MODE: GsMatrixMode(state, int(a[0])); break;
    case GS_OP_LINE_WIDTH: GsLineWidth(state, a[0]); break;
    }
}

static void Pack(GsState* state) {
    state->listOps.clear();
    state->listRanges.clear();
    for (const GsList& list : state->lists) {
        if (list.name > MaxPackedName) break;
        state->listRanges.resize(list.name + 1, GsListRange{0, 0});
        state->listRanges[list.name] = GsListRange{int(state->listOps.size()), int(list.ops.size())};
        state->listOps.insert(state->listOps.end(), list.ops.begin(), list.ops.end());
    }
    state->listsPacked = 1;
}

static void CallList(GsState* state, unsigned name) {
    if (state->callDepth == MaxCallDepth) return;
    // No recorded call creates or deletes lists, so the ops stay put.
    const GsOp* ops = nullptr;
    int count = 0;
    if (name < state->listRanges.size()) {
        ops = state->listOps.data() + state->listRanges[name].first;
        count = state->listRanges[name].count;
    } else if (name > MaxPackedName) {
        auto list = Place(state, name);
        if (list == state->lists.end() || list->name != name) return;
        ops = list->ops.data();
        count = int(list->ops.size());
    }
    state->callDepth++;
    for (int i = 0; i < count; i++) Run(state, ops[i]);
    state->callDepth--;
}

void GsCallLists(GsState* state, int n, int type, const void* lists) {
    if (n <= 0 || !lists || (type != GS_BYTE && type != GS_UNSIGNED_BYTE)) return;
    if (!state->listsPacked) Pack(state);
    const unsigned char* bytes = static_cast<const unsigned char*>(lists);
    for (int i = 0; i < n; i++) {
        // GL_BYTE offsets are signed: list base + b with b in -128..127.
        const int offset = type == GS_BYTE ? int(static_cast<signed char>(bytes[i])) : int(bytes[i]);
        CallList(state, state->listBase + unsigned(offset));
    }
}
