/*
 * Tells finished outcomes, Success and Failure, from Ready and Running.
 */
#pragma once

namespace behavior {

enum class Status { Ready, Running, Success, Failure };

constexpr bool IsFinished(Status status) {
    return status == Status::Success || status == Status::Failure;
}

}  // namespace behavior
