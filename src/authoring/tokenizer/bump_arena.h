// Bump allocation from large chunks that are kept and reused after reset(): for many small
// objects that all die together (the items of one parse). It never runs destructors.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace authoring {

class BumpArena {
public:
    explicit BumpArena(std::size_t chunkSize = 64 * 1024) : m_chunkSize(chunkSize) {}
    BumpArena(const BumpArena &) = delete;
    BumpArena &operator=(const BumpArena &) = delete;

    void *allocate(std::size_t size, std::size_t align)
    {
        std::size_t at = (m_used + align - 1) & ~(align - 1);
        if (m_chunk >= m_chunks.size() || at + size > m_chunks[m_chunk].size) {
            nextChunk(size + align);
            at = 0;
        }
        m_used = at + size;
        return m_chunks[m_chunk].bytes.get() + at;
    }

    template <typename T, typename... Args>
    T *make(Args &&...args)
    {
        return new (allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    }

    // Everything allocated so far is given up; the chunks stay for the next round.
    void reset()
    {
        m_chunk = 0;
        m_used = 0;
    }

private:
    struct Chunk {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };

    void nextChunk(std::size_t atLeast)
    {
        // The current chunk, if any, is full; move on to a kept one that fits, or add one.
        std::size_t next = m_used == 0 && m_chunk < m_chunks.size() ? m_chunk : m_chunk + 1;
        while (next < m_chunks.size() && m_chunks[next].size < atLeast)
            ++next;
        if (next >= m_chunks.size()) {
            const std::size_t size = atLeast > m_chunkSize ? atLeast : m_chunkSize;
            m_chunks.push_back({std::make_unique<std::byte[]>(size), size});
            next = m_chunks.size() - 1;
        }
        m_chunk = next;
        m_used = 0;
    }

    std::vector<Chunk> m_chunks;
    std::size_t m_chunk = 0;
    std::size_t m_used = 0;
    std::size_t m_chunkSize;
};

}  // namespace authoring
