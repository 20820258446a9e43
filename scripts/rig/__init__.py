"""What the commands share: building, and running Windows programs under Wine."""
