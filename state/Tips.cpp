#include "state/Tips.h"

void Tips::Awake() { ins = engine::Ref<Tips>(this); }

void Tips::ShowCountNotHave(std::int32_t tmp) {
    if (tmp == 4) handGuide_ = true;
}

void Tips::PopTipsStack() {}

void Tips::DoFade() { handGuide_ = false; }
