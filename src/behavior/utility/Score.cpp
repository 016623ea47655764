/*
 * Computes a node's score by mapping an input through a curve, within the board's range.
 */
#include "behavior/utility/Score.h"

#include "behavior/scripts/ParameterAccess.h"
#include "behavior/utility/UtilityBoard.h"

namespace behavior {

void Score::Describe(TypeBuilder<Score>& type) {
    type.Field("m_Value", &Score::m_Value).Field("m_Curve", &Score::m_Curve);
}

// By default a low input scores high: the curve falls from 1 to 0.1.
Score::Score()
    : m_Value(GetDecimalParameter::Create()),
      m_Curve{{.Time = 0, .Value = 1, .OutTangent = -2.5f, .InWeight = 0, .OutWeight = 0.1f},
              {.Time = 1, .Value = 0.1f, .InWeight = 0.5f, .OutWeight = 0}} {}

float Score::Evaluate(const Args& args, const UtilityBoard* board) const {
    if (!board) return 0;
    const float min = board->GetMinimum(args);
    const float max = board->GetMaximum(args);
    const float input = static_cast<float>(m_Value.Get(args));
    // With a range of 0 to 10 and the default curve, an input of 10 becomes 1, then 0.1, then a
    // score of 1.
    return Lerp(min, max, m_Curve.Evaluate(InverseLerp(min, max, input)));
}

void Score::OnBeforeSerialize() {
    std::vector<CurveKey> keys = m_Curve.Keys();
    for (CurveKey& key : keys) {
        // Keys stay within 0 to 1, the scale Evaluate works in: a time of 1.5 is saved as 1.
        key.Time = Clamp01(key.Time);
        key.Value = Clamp01(key.Value);
    }
    m_Curve = Curve(std::move(keys));
}

}  // namespace behavior
