/* System start-up of the TZ2000 configuration: lists the configuration
 * sources it was built from. */
#include "cfg_manifest.h"

const char *const tz2000_cfg_files[] = {TZ2000_CFG_FILES};
const int tz2000_cfg_file_count = TZ2000_CFG_FILE_COUNT;
