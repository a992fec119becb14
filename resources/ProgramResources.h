#pragma once

// The program's resources as the framework reads them (the templates, the
// string table, the framework's own texts, the icon, the controls' names):
// what CZeitelApp gives its CWinApp.

class ApplicationResources;

const ApplicationResources& ProgramResources();
