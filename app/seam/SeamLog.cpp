/*
 * Defines the one logging category that lcSeam messages go through.
 */
#include "SeamLog.h"

Q_LOGGING_CATEGORY(lcSeam, "tessmate.seam")
