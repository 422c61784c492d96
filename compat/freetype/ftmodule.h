/*
 * The FreeType modules the browser game is built with: the game reads one TrueType font
 * with its hinting and draws it antialiased, so it needs the TrueType driver with its
 * bytecode interpreter, the SFNT tables beneath it and the smooth rasteriser. Every other
 * driver and renderer is left out of the site. The list replaces FreeType's own
 * include/freetype/config/ftmodule.h, its place for a build's module configuration.
 */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
