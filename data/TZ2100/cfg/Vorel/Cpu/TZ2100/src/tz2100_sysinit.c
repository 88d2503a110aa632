/* System start-up of the TZ2100 configuration: lists the configuration
 * sources it was built from. */
#include "cfg_manifest.h"

const char *const tz2100_cfg_files[] = {TZ2100_CFG_FILES};
const int tz2100_cfg_file_count = TZ2100_CFG_FILE_COUNT;
