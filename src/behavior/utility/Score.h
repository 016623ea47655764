#pragma once

#include "behavior/Processor.h"
#include "platform/core/Curve.h"

namespace behavior {

class UtilityBoard;

/// A number put through a response curve. By default the number is a parameter, and the lower it is the higher the
/// score.
class Score {
public:
    static void Describe(TypeBuilder<Score>& type);

    Score();

    /// Within the board's range; 0 without a board.
    float Evaluate(const Args& args, const UtilityBoard* board) const;
    std::string ToString() const { return m_Value.ToString(); }

    void OnBeforeSerialize();

private:
    NumberGetterField m_Value;
    Curve m_Curve;  // 0..1 on both axes
};

}  // namespace behavior
