#pragma once

/** The editor's sizes: the remembered size of a new processor, the window's
    aspect ratio and limits, and the design size the panel's coordinates are
    given in. */
struct PanelGeometry
{
    int initialEditorWidth;           // remembered editor width of a new processor
    int initialEditorHeight;          // remembered panel height (below the top bar)

    float aspectRatio;                // panel reference width / height, single precision
    int minimumWidth, minimumHeight, maximumWidth, maximumHeight;
    int smallestZoomWidth;
    float panelReferenceWidth, panelReferenceHeight;
};

/** The 705-wide panel that every plug-in but Sylvaran is drawn on. */
inline constexpr PanelGeometry standardPanelGeometry {
    .initialEditorWidth = 705,
    .initialEditorHeight = 583,
    .aspectRatio = 1.2083185f,
    .minimumWidth = 352,
    .minimumHeight = 291,
    .maximumWidth = 1410,
    .maximumHeight = 1167,
    .smallestZoomWidth = 352,
    .panelReferenceWidth = 705.298f,
    .panelReferenceHeight = 583.702f,
};
