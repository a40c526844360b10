# Run by pelmar_embed_text: writes the text of IN as a string view NAMESPACE::NAME into OUT.
file(READ ${IN} content)
string(FIND "${content}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw string's end mark and cannot be embedded")
endif()
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n"
                  "extern const std::string_view ${NAME};\n"
                  "const std::string_view ${NAME} = R\"embedded(${content})embedded\";\n}  // namespace ${NAMESPACE}\n")
