/*
 * Fills index arrays and shuffles them in place; the shuffle runs on the shared i, j and k, so
 * calling it inside an indexed For disturbs that loop's index.
 */
#include "framework/collections/IEnumerableEX.h"

#include "framework/random/Num.h"

namespace Tsrn {

void IEnumerableEX::SetAsIdx(std::span<std::int32_t> ary) {
    for (std::size_t n = 0; n < ary.size(); ++n) ary[n] = static_cast<std::int32_t>(n);
}

void IEnumerableEX::Disarray(std::span<std::int32_t> ary) {
    const auto length = static_cast<std::int32_t>(ary.size());
    for (i = 0; i < length; ++i) {
        // The partner is drawn from position i onward, so slots already passed stay settled.
        j = Num::RD(i, length - 1);
        k = ary[static_cast<std::size_t>(i)];
        ary[static_cast<std::size_t>(i)] = ary[static_cast<std::size_t>(j)];
        ary[static_cast<std::size_t>(j)] = k;
    }
}

}  // namespace Tsrn
