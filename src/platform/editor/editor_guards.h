// Scoped holds on an editor: an undo block, and held repainting. Each ends when its scope
// does, also when a failure leaves it.
#pragma once

#include "platform/editor/synedit.h"

namespace platform {

class BlokCofania {
public:
    explicit BlokCofania(TSynEdit &edytor) : m_edytor(edytor) { m_edytor.beginUndoBlock(); }
    ~BlokCofania() { m_edytor.endUndoBlock(); }
    BlokCofania(const BlokCofania &) = delete;
    BlokCofania &operator=(const BlokCofania &) = delete;

private:
    TSynEdit &m_edytor;
};

class WstrzymaneRysowanie {
public:
    explicit WstrzymaneRysowanie(TSynEdit &edytor) : m_edytor(edytor) { m_edytor.beginUpdate(); }
    ~WstrzymaneRysowanie() { m_edytor.endUpdate(); }
    WstrzymaneRysowanie(const WstrzymaneRysowanie &) = delete;
    WstrzymaneRysowanie &operator=(const WstrzymaneRysowanie &) = delete;

private:
    TSynEdit &m_edytor;
};

}  // namespace platform
