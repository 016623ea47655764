/*
 * Takes the content folder built into the program as the default, lets the command line change it,
 * then runs.
 */
#include "app/Run.h"

int main(int argc, char** argv) {
    app::Options options;
    options.ContentFolder = DREADMIRE_CONTENT;
    if (const auto status = app::ParseOptions(argc, argv, options)) return *status;
    return app::Run(options);
}
