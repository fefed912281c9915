// A growable array for the subset's records: the part of std::vector the
// subset uses, in a fraction of its code in the page. Records are moved by
// their bytes when the array grows or closes a gap (they hold numbers,
// pointers and GsArrays only, none of which points into itself); a record is
// destroyed where it lies. Growing doubles the room; clear keeps it, so a
// frame's arrays stop allocating once they have grown.
#pragma once

#include <cstdlib>
#include <cstring>
#include <new>

template <typename T>
class GsArray {
public:
    GsArray() = default;
    GsArray(const GsArray&) = delete;
    GsArray& operator=(const GsArray&) = delete;
    GsArray(GsArray&& other) noexcept : items(other.items), count(other.count), room(other.room) {
        other.items = nullptr;
        other.count = other.room = 0;
    }
    GsArray& operator=(GsArray&& other) noexcept {
        swap(other);
        other.clear();
        return *this;
    }
    ~GsArray() {
        clear();
        std::free(items);
    }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* data() { return items; }
    const T* data() const { return items; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    T& operator[](size_t i) { return items[i]; }
    const T& operator[](size_t i) const { return items[i]; }
    T& back() { return items[count - 1]; }

    void clear() {
        for (size_t i = 0; i < count; i++) items[i].~T();
        count = 0;
    }
    void swap(GsArray& other) {
        GsArray kept(static_cast<GsArray&&>(other));
        other.items = items;
        other.count = count;
        other.room = room;
        items = kept.items;
        count = kept.count;
        room = kept.room;
        kept.items = nullptr;
        kept.count = kept.room = 0;
    }
    void push_back(const T& item) {
        if (count == room) {
            // item may lie in the array itself.
            const T copy(item);
            Reserve(count + 1);
            new (items + count++) T(copy);
            return;
        }
        new (items + count++) T(item);
    }
    void push_back(T&& item) {
        Reserve(count + 1);
        new (items + count++) T(static_cast<T&&>(item));
    }
    void resize(size_t size, const T& item = T()) {
        while (count > size) items[--count].~T();
        Reserve(size);
        while (count < size) new (items + count++) T(item);
    }
    void assign(const T* first, const T* last) {
        clear();
        insert(end(), first, last);
    }
    T* insert(T* at, T&& item) {
        const size_t i = size_t(at - items);
        Open(i, 1);
        new (items + i) T(static_cast<T&&>(item));
        return items + i;
    }
    // first to last lies outside the array.
    T* insert(T* at, const T* first, const T* last) {
        const size_t i = size_t(at - items), n = size_t(last - first);
        Open(i, n);
        for (size_t k = 0; k < n; k++) new (items + i + k) T(first[k]);
        return items + i;
    }
    T* erase(T* first, T* last) {
        for (T* item = first; item != last; item++) item->~T();
        std::memmove(static_cast<void*>(first), static_cast<const void*>(last), size_t(end() - last) * sizeof(T));
        count -= size_t(last - first);
        return first;
    }
    T* erase(T* at) { return erase(at, at + 1); }

private:
    void Reserve(size_t size) {
        if (size <= room) return;
        const size_t grown = room * 2 > size ? room * 2 : size;
        void* moved = std::realloc(static_cast<void*>(items), grown * sizeof(T));
        if (!moved) std::abort();
        items = static_cast<T*>(moved);
        room = grown;
    }
    // Room for n records at i, the ones from i on moved up by their bytes.
    void Open(size_t i, size_t n) {
        Reserve(count + n);
        std::memmove(static_cast<void*>(items + i + n), static_cast<const void*>(items + i), (count - i) * sizeof(T));
        count += n;
    }

    T* items = nullptr;
    size_t count = 0, room = 0;
};
