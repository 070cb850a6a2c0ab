/*
 * Holds the process's one shaper in a shared pointer built on first use; installing null removes
 * it.
 */
#include "engine/ui/TextShaper.h"

namespace engine {
namespace {
std::shared_ptr<TextShaper>& Slot() {
    static std::shared_ptr<TextShaper> slot;
    return slot;
}
}  // namespace

TextShaper* TextShaper::installed() { return Slot().get(); }
void TextShaper::Install(std::shared_ptr<TextShaper> shaper) { Slot() = std::move(shaper); }

}  // namespace engine
