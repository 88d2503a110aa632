/* The binary interface between the host configurator and a CPU plug-in:
 * the records passed by address, the message and command codes, and the
 * table of 17 entry functions. Shared by the host and the plug-ins; fields
 * stand in their documented order, 32-bit fields are fixed-width, pointers and
 * message parameters are native. The offsets of the 64-bit layout are pinned
 * below. */
#ifndef PELK_FRAMEWORK_HOST_RECORDS_H
#define PELK_FRAMEWORK_HOST_RECORDS_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "win/windows.h"

#ifdef __cplusplus
class CWnd;
extern "C" {
#else
typedef struct CWnd CWnd;
#endif

/* Start record: the first argument of QRINpStartPlugin. Belongs to the host,
 * read during the call only (the texts are copied, the window is kept). */
typedef struct QRINpStartInfo {
  CWnd* hostWindow;      /* the host's frame window; receives every host message */
  uint16_t languageId;   /* the host's UI language; 1041 is the library's own */
  const char* rootDir;   /* value of "$(PELK_ROOT)" */
  const char* configDir; /* value of "$(PELK_CFG)" */
} QRINpStartInfo;

/* Chip names: the second argument of QRINpStartPlugin; the texts are copied. */
typedef struct QRINpChipNames {
  const char* vendor;
  const char* chipName; /* selects the chip in the chip description file */
  const char* target;   /* "-" means no target */
} QRINpChipNames;

/* Filled by QRINpGetPluginInfo. The record is the host's; the texts are the
 * plug-in's and stay valid until the next start, the finish, and (displayName)
 * the next QRINpOpenProjectWithChip. */
typedef struct QRINpPluginInfo {
  const char* displayName;
  const char* productName;
  const char* fileVersion;
  const char* fileDescription;
  const char* legalCopyright;
  const char* identifier;
} QRINpPluginInfo;

/* One log line for the host. Built by the sender, valid for the call. */
enum { QRINP_LOG_RESULT = 1, QRINP_LOG_ERROR = 3 };
typedef struct QRINpLogRecord {
  int32_t kind;     /* QRINP_LOG_RESULT or QRINP_LOG_ERROR */
  int32_t reserved; /* always 0 */
  int32_t length;   /* bytes of text without the terminator */
  const char* text; /* NUL-terminated */
} QRINpLogRecord;

typedef void (*QRINpLogCallback)(const QRINpLogRecord* record);

/* Parameter query by configuration key. Text answers are at most 254
 * characters and a terminator, so a text buffer holds at least 255 bytes. */
enum { QRINP_PARAM_INT = 0, QRINP_PARAM_STR = 1 };
enum { QRINP_PARAM_TEXT_MAX = 254 };
typedef struct QRINpParamQuery {
  const char* name;      /* "CFG_..." */
  int32_t type;          /* QRINP_PARAM_INT or QRINP_PARAM_STR */
  int32_t index;         /* core, channel, (port << 8) + pin, or (core << 16) + item */
  int32_t reserved;      /* 0 in every query a plug-in sends or forwards */
  void* value;           /* int32_t* or a text buffer */
  const void* requester; /* application part of the forwarding plug-in, or null */
} QRINpParamQuery;

/* Peripheral query: a count or a presence by peripheral name. */
enum { QRINP_PERIPH_COUNT = 0, QRINP_PERIPH_PRESENT = 1 };
typedef struct QRINpPeriphQuery {
  const char* name; /* "CFG_PERIPH" is the plug-in's; any other key is the host's */
  int32_t type;
  int32_t index;
  int32_t kind; /* QRINP_PERIPH_COUNT or QRINP_PERIPH_PRESENT */
  int32_t* value;
  const void* requester;
  const char* peripheral; /* "uart", "gpio", "ether", ... */
} QRINpPeriphQuery;

/* Messages that a plug-in sends to the host frame window. */
enum {
  QRINP_MSG_LOG = 0x8001,           /* wParam 0, lParam QRINpLogRecord* */
  QRINP_MSG_ADD_OBJECT = 0x8003,    /* wParam kind (| core << 16 for EXC), lParam record */
  QRINP_MSG_REMOVE_OBJECT = 0x8004, /* as ADD */
  QRINP_MSG_UPDATE_OBJECT = 0x8005, /* as ADD */
  QRINP_MSG_GET_PARAM = 0x8006,     /* wParam 1, lParam QRINpParamQuery*; 1 when written */
  QRINP_MSG_GET_PERIPH = 0x8008     /* wParam 1, lParam QRINpPeriphQuery* */
};

/* Kernel-object kinds in the low 16 bits of the object messages' wParam. */
enum {
  QRINP_KOBJ_FLG = 2,  /* event flag */
  QRINP_KOBJ_ISR = 14, /* interrupt service routine */
  QRINP_KOBJ_EXC = 16, /* CPU exception handler; core index in bits 16..31 */
  QRINP_KOBJ_DEV = 18  /* device */
};

/* Codes of QRINpCommand. Unlisted codes do nothing and answer 0. */
enum {
  QRINP_CMD_GET_PARAM = 0x800C,        /* argument 2, data QRINpParamQuery* */
  QRINP_CMD_GET_INIT_PROJECT = 0x800D, /* argument buffer size, data char* */
  QRINP_CMD_GET_PERIPH = 0x800E,       /* argument 2, data QRINpPeriphQuery* */
  QRINP_CMD_FORM_COMMAND = 0x8101,     /* argument page index, data QRINpCmdMsgArgs* */
  QRINP_CMD_GET_FORM_COUNT = 0x8102,   /* data int32_t* */
  QRINP_CMD_GET_FORM_INFO = 0x8103,    /* argument page index, data QRINpFormInfo* */
  QRINP_CMD_SHOW_FORM = 0x8104,        /* argument page index */
  QRINP_CMD_GET_ITEM_COUNT = 0x8105,   /* data int32_t* */
  QRINP_CMD_NOOP = 0x8106,
  QRINP_CMD_APPLY_FORM = 0x8107,
  QRINP_CMD_HIDE_FORM = 0x8110
};

/* One page as QRINP_CMD_GET_FORM_INFO describes it. The caption buffer is the
 * host's, at least 255 bytes; the plug-in copies at most 254 characters. */
typedef struct QRINpFormInfo {
  HWND window; /* null when the page has no view */
  char* caption;
  int32_t image;
  int32_t selectedImage;
  int32_t extra; /* always -1 */
} QRINpFormInfo;

#ifdef __cplusplus
struct AFX_CMDHANDLERINFO;
#else
typedef struct AFX_CMDHANDLERINFO AFX_CMDHANDLERINFO;
#endif

/* The four arguments of a page's command routing, for QRINP_CMD_FORM_COMMAND. */
typedef struct QRINpCmdMsgArgs {
  UINT id;
  int32_t code;
  void* extra;
  struct AFX_CMDHANDLERINFO* handlerInfo;
} QRINpCmdMsgArgs;

/* The 17 entry functions, called by position. */
typedef struct QRINpPluginApi {
  int (*GetApiVersion)(void);
  void (*GetPluginInfo)(QRINpPluginInfo* info);
  int (*GetIconResourceId)(void);
  int (*GetBitmapResourceId)(void);
  HICON (*LoadPluginIcon)(void);
  HBITMAP (*LoadPluginBitmap)(void);
  int (*Command)(unsigned code, unsigned argument, void* data);
  void (*AuxNotify)(uint32_t value);
  int (*OpenProject)(const char* projectPath);
  int (*OpenProjectWithChip)(const char* projectPath);
  int (*NewProject)(uint32_t unused);
  int (*SaveProject)(const char* projectPath);
  int (*Generate)(const char* outputDir);
  int (*AuxStep)(uint32_t value);
  bool (*Check)(void);
  bool (*AuxCheck)(uint32_t value);
  int (*AuxQuery)(uint32_t first, uint32_t second);
} QRINpPluginApi;

/* The exports, bound by name. */
typedef QRINpPluginApi* (*GetPluginApiFunction)(void);
typedef int (*QRINpStartPluginFunction)(const QRINpStartInfo* start, const QRINpChipNames* chip,
                                        const char* descriptionFile);
typedef void (*QRINpFinishPluginFunction)(void);

#ifdef __cplusplus
} /* extern "C" */

static_assert(offsetof(QRINpStartInfo, hostWindow) == 0, "QRINpStartInfo layout");
static_assert(offsetof(QRINpStartInfo, languageId) == 8, "QRINpStartInfo layout");
static_assert(offsetof(QRINpStartInfo, rootDir) == 16, "QRINpStartInfo layout");
static_assert(offsetof(QRINpStartInfo, configDir) == 24, "QRINpStartInfo layout");
static_assert(sizeof(QRINpStartInfo) == 32, "QRINpStartInfo layout");
static_assert(offsetof(QRINpChipNames, vendor) == 0, "QRINpChipNames layout");
static_assert(offsetof(QRINpChipNames, chipName) == 8, "QRINpChipNames layout");
static_assert(offsetof(QRINpChipNames, target) == 16, "QRINpChipNames layout");
static_assert(sizeof(QRINpChipNames) == 24, "QRINpChipNames layout");
static_assert(offsetof(QRINpPluginInfo, displayName) == 0, "QRINpPluginInfo layout");
static_assert(offsetof(QRINpPluginInfo, productName) == 8, "QRINpPluginInfo layout");
static_assert(offsetof(QRINpPluginInfo, fileVersion) == 16, "QRINpPluginInfo layout");
static_assert(offsetof(QRINpPluginInfo, fileDescription) == 24, "QRINpPluginInfo layout");
static_assert(offsetof(QRINpPluginInfo, legalCopyright) == 32, "QRINpPluginInfo layout");
static_assert(offsetof(QRINpPluginInfo, identifier) == 40, "QRINpPluginInfo layout");
static_assert(sizeof(QRINpPluginInfo) == 48, "QRINpPluginInfo layout");
static_assert(offsetof(QRINpLogRecord, kind) == 0, "QRINpLogRecord layout");
static_assert(offsetof(QRINpLogRecord, reserved) == 4, "QRINpLogRecord layout");
static_assert(offsetof(QRINpLogRecord, length) == 8, "QRINpLogRecord layout");
static_assert(offsetof(QRINpLogRecord, text) == 16, "QRINpLogRecord layout");
static_assert(sizeof(QRINpLogRecord) == 24, "QRINpLogRecord layout");
static_assert(offsetof(QRINpParamQuery, name) == 0, "QRINpParamQuery layout");
static_assert(offsetof(QRINpParamQuery, type) == 8, "QRINpParamQuery layout");
static_assert(offsetof(QRINpParamQuery, index) == 12, "QRINpParamQuery layout");
static_assert(offsetof(QRINpParamQuery, reserved) == 16, "QRINpParamQuery layout");
static_assert(offsetof(QRINpParamQuery, value) == 24, "QRINpParamQuery layout");
static_assert(offsetof(QRINpParamQuery, requester) == 32, "QRINpParamQuery layout");
static_assert(sizeof(QRINpParamQuery) == 40, "QRINpParamQuery layout");
static_assert(offsetof(QRINpPeriphQuery, name) == 0, "QRINpPeriphQuery layout");
static_assert(offsetof(QRINpPeriphQuery, type) == 8, "QRINpPeriphQuery layout");
static_assert(offsetof(QRINpPeriphQuery, index) == 12, "QRINpPeriphQuery layout");
static_assert(offsetof(QRINpPeriphQuery, kind) == 16, "QRINpPeriphQuery layout");
static_assert(offsetof(QRINpPeriphQuery, value) == 24, "QRINpPeriphQuery layout");
static_assert(offsetof(QRINpPeriphQuery, requester) == 32, "QRINpPeriphQuery layout");
static_assert(offsetof(QRINpPeriphQuery, peripheral) == 40, "QRINpPeriphQuery layout");
static_assert(sizeof(QRINpPeriphQuery) == 48, "QRINpPeriphQuery layout");
static_assert(offsetof(QRINpFormInfo, window) == 0, "QRINpFormInfo layout");
static_assert(offsetof(QRINpFormInfo, caption) == 8, "QRINpFormInfo layout");
static_assert(offsetof(QRINpFormInfo, image) == 16, "QRINpFormInfo layout");
static_assert(offsetof(QRINpFormInfo, selectedImage) == 20, "QRINpFormInfo layout");
static_assert(offsetof(QRINpFormInfo, extra) == 24, "QRINpFormInfo layout");
static_assert(sizeof(QRINpFormInfo) == 32, "QRINpFormInfo layout");
static_assert(offsetof(QRINpCmdMsgArgs, id) == 0, "QRINpCmdMsgArgs layout");
static_assert(offsetof(QRINpCmdMsgArgs, code) == 4, "QRINpCmdMsgArgs layout");
static_assert(offsetof(QRINpCmdMsgArgs, extra) == 8, "QRINpCmdMsgArgs layout");
static_assert(offsetof(QRINpCmdMsgArgs, handlerInfo) == 16, "QRINpCmdMsgArgs layout");
static_assert(sizeof(QRINpCmdMsgArgs) == 24, "QRINpCmdMsgArgs layout");
static_assert(sizeof(bool) == 1, "a bool answer is one byte");
#endif

#endif /* PELK_FRAMEWORK_HOST_RECORDS_H */
